#pragma once

namespace host {

// From now on SIGINT and SIGTERM do not end the process: they are noted, and break off a read that is waiting.
void CatchQuitSignals();

bool WasQuitSignalled();

}  // namespace host
