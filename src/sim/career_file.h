#pragma once

#include <string>

#include "sim/career_report.h"

namespace game {

// The report of a career kept beside its profile (career.json in the data directory), so that a career
// played on with the same data directory continues it: the report holds every match played on the
// profile, and the progression counts from the first.
class CareerFile {
public:
    static inline const std::string FILE_NAME = "career.json";

    // The report kept in `dataDir`; an empty one when there is none. A file that is not a career's report
    // is said on stderr (one line) and the report starts empty.
    static CareerReport Load(const std::string& dataDir);
    // Writes `report` into `dataDir` (a temporary file renamed into place, so a stop never leaves half a
    // report); a failure is said on stderr and the career plays on.
    static void Save(const std::string& dataDir, const CareerReport& report);
};

}  // namespace game
