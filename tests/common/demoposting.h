#pragma once

#include "period/demodatabase.h"
#include "store/database.h"

namespace testdb {

// The demo carrier with each period of its quarter posted, as the README's
// steps leave it.
period::DemoSummary postDemo(store::Connection& c);

} // namespace testdb
