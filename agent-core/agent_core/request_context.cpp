// The context writer is header-only; this unit keeps the library non-empty
// and checks that the header stands on its own.
#include "agent_core/request_context.h"
#include "agent_core/model_turn.h"
