#pragma once
// While it lives, libxml2 allocates through this meter. It remembers the
// largest block asked for and the most bytes held at once, and refuses any
// block over its cap, so that a reader that expands text fails at once
// instead of taking the machine's memory. Header only: the XML readers' tests
// and the form answer's benchmark both use it.
#include <libxml/xmlmemory.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

class XmlMemoryMeter {
 public:
  static constexpr std::size_t kCap = 8 << 20;

  XmlMemoryMeter() {
    xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
    largest_ = 0;
    held_ = 0;
    peak_ = 0;
    xmlMemSetup(&meteredFree, &meteredMalloc, &meteredRealloc, &meteredStrdup);
  }
  ~XmlMemoryMeter() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }
  XmlMemoryMeter(const XmlMemoryMeter&) = delete;
  XmlMemoryMeter& operator=(const XmlMemoryMeter&) = delete;

  // The largest block asked for since the meter was made.
  static std::size_t largestBlock() { return largest_; }
  // The most bytes held at once in blocks made since the meter was made.
  static std::size_t peakBytes() { return peak_ > 0 ? static_cast<std::size_t>(peak_) : 0; }

 private:
  static bool allowed(std::size_t size) {
    largest_ = std::max(largest_, size);
    return size <= kCap;
  }
  // Blocks made before the meter may be freed through it; the count of bytes
  // held never goes below nothing for them.
  static void count(void* block, long sign) {
    if (!block) return;
    held_ = std::max(0L, held_ + sign * static_cast<long>(malloc_usable_size(block)));
    peak_ = std::max(peak_, held_);
  }
  static void meteredFree(void* block) {
    count(block, -1);
    std::free(block);
  }
  static void* meteredMalloc(std::size_t size) {
    void* block = allowed(size) ? std::malloc(size) : nullptr;
    count(block, 1);
    return block;
  }
  static void* meteredRealloc(void* block, std::size_t size) {
    if (!allowed(size)) return nullptr;
    const long before = block ? static_cast<long>(malloc_usable_size(block)) : 0;
    void* moved = std::realloc(block, size);
    if (!moved) return nullptr;
    held_ = std::max(0L, held_ - before);
    count(moved, 1);
    return moved;
  }
  static char* meteredStrdup(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(meteredMalloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
  }

  static inline std::size_t largest_ = 0;
  static inline long held_ = 0;
  static inline long peak_ = 0;
  xmlFreeFunc free_ = nullptr;
  xmlMallocFunc malloc_ = nullptr;
  xmlReallocFunc realloc_ = nullptr;
  xmlStrdupFunc strdup_ = nullptr;
};
