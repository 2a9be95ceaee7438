// Runs a fuzz target once over each input of its committed corpus, in every
// build: the seeds, and every input that once found a fault, stay checked
// by the suite without a fuzzer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(MOROBIN_CORPUS_DIR))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(CorpusReplay, KeepsEveryPropertyOnEveryInput)
{
    // Read when the test runs, so an input added to the corpus is run at once.
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "no corpus in " << MOROBIN_CORPUS_DIR;
    for (const std::filesystem::path &path : files) {
        SCOPED_TRACE(path.string());
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        // A broken property aborts the process, and with it this test, after
        // printing the property; the input is the one named last on stderr.
        std::fprintf(stderr, "%s\n", path.c_str());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                         bytes.size()),
                  0);
    }
}

} // namespace
