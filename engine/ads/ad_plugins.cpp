// Names of the ad operations, as the trace writes them.
#include "engine/ads/ad_plugins.h"

namespace sp {

const char* adOpName(AdOp op) {
    switch (op) {
        case AdOp::Cache: return "cache";
        case AdOp::Show: return "show";
        case AdOp::Hide: return "hide";
        case AdOp::Fail: return "fail";
        case AdOp::Reward: return "reward";
        case AdOp::Closed: return "closed";
    }
    return "?";
}

}  // namespace sp
