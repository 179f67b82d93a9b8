#pragma once

namespace pebblewalk {

// The processor cores this process may run on (at least 1): fewer than the machine has when it
// is pinned to some of them.
int UsableCores();

}  // namespace pebblewalk
