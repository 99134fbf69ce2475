"""Checks an object-storage signature (version 4), given the secret as an argument and method, path and headers as lines
of the input. Prints the key's id, the region and the signed security token."""

import hashlib
import hmac
import re
import sys

method, path, *lines = sys.stdin.read().splitlines()
headers = dict(line.split(":", 1) for line in lines)
key_id, scope, signed, signature = re.fullmatch(
    r"AWS4-HMAC-SHA256 Credential=([^/]+)/(\S+), ?SignedHeaders=(\S+), ?Signature=(\w+)", headers["authorization"]
).groups()

names = signed.split(";")
assert names == sorted(names) and {"host"} | {name for name in headers if name.startswith("x-amz-")} <= set(names)
request = "\n".join(
    [method, path, "", "".join(f"{name}:{headers[name]}\n" for name in names), signed, headers["x-amz-content-sha256"]]
)
text = "\n".join(["AWS4-HMAC-SHA256", headers["x-amz-date"], scope, hashlib.sha256(request.encode()).hexdigest()])

key = ("AWS4" + sys.argv[1]).encode()
for part in scope.split("/") + [text]:
    key = hmac.digest(key, part.encode(), "sha256")
assert key.hex() == signature, request
print(key_id, scope.split("/")[1], headers["x-amz-security-token"])
