// Test windows and the clean-up every forms test needs.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::forms::Screen::host(); }
    void TearDown() override
    {
        for (platform::forms::Form *f : platform::forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::forms::Screen::setMousePointer(0);
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
