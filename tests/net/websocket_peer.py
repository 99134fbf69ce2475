"""A WebSocket server on a free port that echoes text and obeys a few words. With a certificate and key it speaks wss."""

import asyncio
import ssl
import sys

import websockets


class Protocol(websockets.WebSocketServerProtocol):
    async def pong(self, data=b""):
        print("pinged", flush=True)
        await super().pong(data)


async def serve(socket, path):
    async for message in socket:
        print("got", message[:20], flush=True)
        if message == "close":
            await socket.close(4000, "as asked")
        elif message.startswith("close and"):
            socket.transport.pause_reading()
            socket.transport.write(b"\x88\x02\x03\xe9")  # a close frame with the code 1001
            if message.endswith("vanish"):
                socket.transport.abort()
        elif message == "crash":
            socket.transport.abort()
        elif message == "path":
            await socket.send(b"binary")
            await socket.send(["in ", "pieces ", path])
        else:
            await socket.send(message)


async def main():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[1:])
    async with websockets.serve(serve, "127.0.0.1", 0, ssl=tls, create_protocol=Protocol) as server:
        print(server.sockets[0].getsockname()[1], "listening", flush=True)
        await asyncio.Future()


asyncio.run(main())
