/*
 * Builds the one shared record at the first call, safely between threads.
 */
#include "app/state.h"

namespace app {

AppState& State() {
  static AppState state;
  return state;
}

}  // namespace app
