#pragma once

#include <memory>
#include <vector>

#include "engine/engine_subsystem.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {

class Component;

// One started routine: its outermost frame, the innermost frame now waiting, and its owner.
struct RoutineState {
    Routine top;
    Routine::Handle leaf;
    std::shared_ptr<const Lifeline> owner;
    int suspendedAtFrame = 0;
    bool running = false;
    bool stopped = false;
};

// Resumes the routines of every component once per frame, after Update. Frames of stopped routines
// are destroyed as soon as they are not executing (a routine may stop itself).
class RoutineScheduler : public EngineSubsystem<RoutineScheduler> {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait; returns a handle (already finished when it never waited).
    std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
    // Marks the routine stopped and frees its frames unless it is the one executing.
    void Stop(RoutineState& state);
    void Stop(const Coroutine& handle);
    // The routine phase of a frame.
    void ResumeAll(int frameCount);
    size_t activeCount() const { return states.size(); }

private:
    void Resume(RoutineState& state);
    bool Ready(const RoutineState& state, int frameCount) const;

    std::vector<std::shared_ptr<RoutineState>> states;
};

}  // namespace engine
