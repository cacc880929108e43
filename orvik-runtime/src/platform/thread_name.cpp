#include "platform/thread_name.h"

#include <pthread.h>

namespace orvik_runtime::platform {

void name_this_thread(const char* name) {
#if defined(__APPLE__)
  // macOS names only the calling thread.
  (void)::pthread_setname_np(name);
#else
  (void)::pthread_setname_np(::pthread_self(), name);
#endif
}

}  // namespace orvik_runtime::platform
