// A stored list as any text: decoding never crashes, and what it decodes encodes and decodes back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/text_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> values = game::TextList::DecodeInts(text);
    if (game::TextList::DecodeInts(game::TextList::EncodeInts(values)) != values) std::abort();
    game::TextList::SplitUnlessBlank(text);
    return 0;
}
