// The three standard descriptors of a program, kept in place.
//
// A program started with standard input, output or error closed (a launcher
// or service manager may do that) would give those numbers to the first
// files and pipes it opens: the worker's stop pipe would become its
// standard input, and a database opened as descriptor 1 would receive what
// the program prints. So every program of this system calls
// occupy_closed_standard_descriptors() first thing in main, before anything
// opens a file.
#pragma once

namespace orvik_runtime::common {

// Opens /dev/null, for reading only, on each of descriptors 0, 1 and 2 that
// is closed; open ones are left as they are. A closed input then reads as
// end of input, and a write to a closed output still fails ("Bad file
// descriptor") as it did while the descriptor was closed. Returns false
// when /dev/null could not be opened: the program must then end at once.
bool occupy_closed_standard_descriptors();

}  // namespace orvik_runtime::common
