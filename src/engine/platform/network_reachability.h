#pragma once

namespace engine {

// How the device can reach the internet right now.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace engine
