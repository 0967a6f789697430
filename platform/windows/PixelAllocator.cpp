#include "platform/PixelAllocator.h"

#include <new>

namespace lymn::pixel_memory {

void* allocate(size_t bytes) {
    return ::operator new(bytes);
}

void release(void* p, size_t) {
    ::operator delete(p);
}

// Windows maps the pages of a block as they are first written; nothing maps them ahead.
void populate(void*, size_t) {}

}  // namespace lymn::pixel_memory
