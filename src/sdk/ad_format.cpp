/*
 * Turns an AdFormat into a fixed upper-case label; a value outside the four enumerators gives an
 * empty string.
 */
#include "sdk/ad_format.h"

namespace sdk {

const char* FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "";
}

}  // namespace sdk
