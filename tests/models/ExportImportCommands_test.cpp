// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "models/ExportImportCommands.h"

namespace {

TEST(TransferCommands, FilterDescriptionsCarryTheirPatterns) {
    EXPECT_EQ(transfer::NameFilters(transfer::kFileFilter),
              (std::vector<std::string>{"Zentrik Converter Files (*.zvc)", "All Files (*.*)"}));
    EXPECT_EQ(transfer::NameFilters("A (*.a)|*.a"), std::vector<std::string>{"A (*.a)"});
    EXPECT_TRUE(transfer::NameFilters("").empty());
}

TEST(TransferCommands, FileErrorNamesTheFile) {
    EXPECT_EQ(transfer::FileErrorMessage("/tmp/x.zvc", true,
                                         "cannot create /tmp/x.zvc: Permission denied"),
              "Cannot create /tmp/x.zvc: Permission denied.");
    EXPECT_EQ(transfer::FileErrorMessage("/tmp/y.zvc", false, ""),
              "The file \"/tmp/y.zvc\" could not be read.");
    EXPECT_EQ(transfer::UnwrittenMessage("/tmp/x.zvc", {"Ω@Cooking?val=1?i=0"}),
              "These custom conversions could not be written to \"/tmp/x.zvc\", which holds "
              "one byte per character:\nΩ@Cooking?val=1?i=0");
}

TEST(TransferCommands, ImportMessageCountsWhatWasAdded) {
    EXPECT_EQ(transfer::ImportFinishedMessage(0, 0), "Imported 0 categories and 0 units.");
    EXPECT_EQ(transfer::ImportFinishedMessage(1, 1), "Imported 1 category and 1 unit.");
    EXPECT_EQ(transfer::ImportFinishedMessage(2, 17), "Imported 2 categories and 17 units.");
}

}  // namespace
