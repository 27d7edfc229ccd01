// A started program and everything it starts, stopped together: one platform function each.
#pragma once

class QProcess;

namespace grfbuild {

// Before start: the program will lead a process group of its own (on Windows: be put in a Job
// Object of its own once started), so that the processes it starts can be stopped with it.
void StartInOwnGroup(QProcess& process);

// Stops every process left in the group that the program led (leader: its id, taken when it
// started, as the process no longer gives it once it ended), then the program itself.
void StopGroup(QProcess& process, long long leader);

// Whether the process with this id runs (one of another user's counts; on Linux one that ended
// and waits to be collected does not).
bool ProcessRunning(long long processId);

}  // namespace grfbuild
