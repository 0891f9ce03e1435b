#pragma once
// How the program's memory allocator treats large blocks.

namespace allocator {

// Large blocks (the lists and tables of a whole herd) come straight from the
// system and go back to it when freed. By default the C library raises that
// limit after the first such block is freed, and later large blocks then stay
// in the heap as holes that the process keeps: on a large studbook that
// doubles the memory a session holds. Call once, first thing in main().
void keepLargeBlocksApart();

// Memory freed in many small blocks (the rows of a file read into a grid)
// stays with the process, in the C library's heaps, until it is asked to
// hand their free pages back to the system: call after letting go of such
// a store.
void giveBackFreed();

} // namespace allocator
