#include <gtest/gtest.h>

#include "workspace/ExportImportCommands.h"

namespace {

TEST(TransferCommands, FilterDescriptionsCarryTheirPatterns) {
    EXPECT_EQ(transfer::NameFilters(transfer::kFileFilter),
              (std::vector<std::string>{"Zentrik Converter Files (*.zvc)", "All Files (*.*)"}));
    EXPECT_EQ(transfer::NameFilters("A (*.a)|*.a"), std::vector<std::string>{"A (*.a)"});
    EXPECT_TRUE(transfer::NameFilters("").empty());
}

TEST(TransferCommands, FileErrorNamesTheFileAndTheReason) {
    EXPECT_EQ(transfer::FileErrorMessage("/tmp/x.zvc", true, "Permission denied"),
              "The file \"/tmp/x.zvc\" could not be written: Permission denied.");
    EXPECT_EQ(transfer::FileErrorMessage("/tmp/y.zvc", false, ""),
              "The file \"/tmp/y.zvc\" could not be read.");
}

}  // namespace
