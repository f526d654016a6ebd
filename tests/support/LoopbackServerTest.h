// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/HttpTestServer.h"

// A test suite whose cases download from the loopback server: one server for
// the whole suite, started before its first case, and every case fails at
// once, saying why, when it did not start. Fixture is the suite's own base
// when it has one.
template <class Fixture = testing::Test>
class LoopbackServerTest : public Fixture {
  protected:
    static void SetUpTestSuite() { server = std::make_unique<HttpTestServer>(); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(server->Started()) << server->Failure();
    }

    static std::string Url(std::string_view path) { return server->Url(path); }

    inline static std::unique_ptr<HttpTestServer> server;
};
