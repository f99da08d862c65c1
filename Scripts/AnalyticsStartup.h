#pragma once
#include "platform/core/Engine.h"

// The start-up call of the attribution-analytics SDK. This build has no such SDK: it says so
// in one log line and sends nothing anywhere.
class AnalyticsStartup : public platform::Component {
public:
    void onStart() override;
};
