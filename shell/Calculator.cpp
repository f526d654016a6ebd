#include "shell/Calculator.h"

#include <unistd.h>

#include <string>

namespace {

bool IsExecutableFile(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), X_OK) == 0;
}

std::optional<std::filesystem::path> OnPath(std::string_view program, std::string_view pathList) {
    if (program.find('/') != std::string_view::npos) {
        std::filesystem::path file(program);
        return IsExecutableFile(file) ? std::optional(file) : std::nullopt;
    }
    std::size_t start = 0;
    while (start <= pathList.size()) {
        std::size_t colon = pathList.find(':', start);
        if (colon == std::string_view::npos)
            colon = pathList.size();
        std::string_view folder = pathList.substr(start, colon - start);
        // An empty PATH element means the current folder; a calculator is not
        // looked for there.
        if (!folder.empty()) {
            std::filesystem::path file = std::filesystem::path(folder) / program;
            if (IsExecutableFile(file))
                return file;
        }
        start = colon + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindCalculator(std::string_view chosen,
                                                    std::string_view pathList) {
    if (!chosen.empty())
        return OnPath(chosen, pathList);
    for (std::string_view candidate : kCalculatorCandidates) {
        if (auto found = OnPath(candidate, pathList))
            return found;
    }
    return std::nullopt;
}
