// Test windows and the clean-up every forms test needs.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "tests/kit/cista_platforma.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

class FormsTest : public kit::CistaPlatforma {
protected:
    void SetUp() override { platform::forms::Screen::host(); }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
