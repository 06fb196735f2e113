#pragma once

namespace game {

// The drawings of the end of a match: the outcome ribbons "result_win" and "result_lose", the track icons
// "icon_boss" (a crown) and "icon_level" (a star), and "unlock_light" (the rays that turn behind a newly
// unlocked skin).
class ResultsArt {
public:
    ResultsArt() = delete;

    static void Register();
};

}  // namespace game
