/*
 * Keeps process-wide tables of factories, the data they made and the unknown names already
 * reported. The first Get of an entry runs its factory and settles it as built or failed; it then
 * stays so until Register or Clear resets it.
 */
#include "engine/skeleton/skeleton_data_registry.h"

#include <cstdio>
#include <exception>
#include <map>
#include <set>

namespace engine {

namespace {
struct Entry {
    SkeletonDataRegistry::Factory factory;
    std::shared_ptr<const SkeletonData> data;
    bool failed = false;
};

std::map<std::string, Entry>& entries() {
    // Being local to the function, the table is constructed on first use, so even a static
    // initializer may register.
    static std::map<std::string, Entry> all;
    return all;
}

// Names already reported as unknown, so a caller polling every frame prints one line, not one per frame.
std::set<std::string>& reportedUnknown() {
    static std::set<std::string> names;
    return names;
}

std::shared_ptr<const SkeletonData> Build(const std::string& name, Entry& entry) {
    try {
        entry.data = entry.factory();
        if (!entry.data) std::fprintf(stderr, "skeleton %s: its factory made nothing\n", name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skeleton %s: %s\n", name.c_str(), e.what());
    }
    // Remembering the failure keeps later calls of Get from running the factory and printing its
    // message again.
    entry.failed = !entry.data;
    return entry.data;
}
}  // namespace

void SkeletonDataRegistry::Register(const std::string& name, Factory factory) {
    // A fresh entry also clears an earlier failure. Holders of the old data keep it alive through
    // their own pointers.
    entries()[name] = Entry{std::move(factory), nullptr, false};
}

std::shared_ptr<const SkeletonData> SkeletonDataRegistry::Get(const std::string& name) {
    auto it = entries().find(name);
    if (it == entries().end()) {
        // insert reports true only for a name not yet in the set.
        if (reportedUnknown().insert(name).second)
            std::fprintf(stderr, "skeleton %s: nothing registered under this name\n", name.c_str());
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.data || entry.failed) return entry.data;
    return Build(name, entry);
}

bool SkeletonDataRegistry::Has(const std::string& name) { return entries().count(name) > 0; }

std::vector<std::string> SkeletonDataRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries()) names.push_back(name);
    return names;
}

void SkeletonDataRegistry::Clear() {
    entries().clear();
    reportedUnknown().clear();
}

}  // namespace engine
