#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

namespace test {

// Content files written to a scratch directory that the game reads instead of its own content for one
// test; its own content is back, and the directory gone, afterwards.
class ScratchContent {
public:
    // A file of the scratch content: its name ("Flag.json", "scenes/arena.json") and what it holds.
    struct File {
        std::string name;
        std::string text;
    };

    explicit ScratchContent(std::initializer_list<File> files) : ScratchContent(std::vector<File>(files)) {}
    explicit ScratchContent(const std::vector<File>& files)
        : previous(engine::Resources::ContentDirectory()),
          dir(std::filesystem::temp_directory_path() /
              ("reefblade-scratch-content-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const File& file : files) {
            std::filesystem::create_directories((dir / file.name).parent_path());
            std::ofstream(dir / file.name) << file.text;
        }
        engine::Resources::SetContentDirectory(dir);
    }
    ~ScratchContent() {
        engine::Resources::SetContentDirectory(previous);
        std::filesystem::remove_all(dir);
    }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

private:
    std::filesystem::path previous;
    std::filesystem::path dir;
};

}  // namespace test
