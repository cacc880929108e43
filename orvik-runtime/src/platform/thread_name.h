// Names the calling thread, so that tools that list a process's threads
// (ps -L, top -H, /proc/<pid>/task/<tid>/comm on Linux) can tell it apart.
#pragma once

namespace orvik_runtime::platform {

// Gives the calling thread the name `name` (at most 15 bytes are kept on
// Linux). A failure is ignored: the name is for people and tools only.
void name_this_thread(const char* name);

}  // namespace orvik_runtime::platform
