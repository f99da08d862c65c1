/*
 * Writes one log line when the component starts, nothing more.
 */
#include "AnalyticsStartup.h"

void AnalyticsStartup::onStart() {
    platform::Log::message("AnalyticsStartup: this build has no attribution-analytics SDK; nothing is started or sent");
}
