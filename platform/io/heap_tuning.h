#pragma once

namespace glora {

// Tunes the C library's allocator for programs that decode many images one after another: an
// image's planes (up to about a megabyte at 256 x 256) come from the heap and their memory is
// kept for the next image instead of being handed back to the system and faulted in again each
// time. Memory kept is bounded (a few tens of megabytes) and reused, so the peak stays flat.
// Call once at the start of main, before any thread starts.
void TuneHeapForImageWork();

}  // namespace glora
