#pragma once

/// MORVEX_SANITIZED is defined where the address or thread sanitizer is built in: each maps a shadow of the memory
/// that no limit on a reader's address space can hold, and takes pages that no count of a reader's own should.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MORVEX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MORVEX_SANITIZED 1
#endif
#endif
