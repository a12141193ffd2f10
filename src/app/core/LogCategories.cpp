/*
 * Defines the client's logging categories, whose dotted names let one Qt filter rule such as
 * "veltra.*.debug=false" address them together.
 */
#include "core/LogCategories.h"

Q_LOGGING_CATEGORY(lcStartup, "veltra.startup")
Q_LOGGING_CATEGORY(lcHttp, "veltra.http")
Q_LOGGING_CATEGORY(lcStore, "veltra.store")
Q_LOGGING_CATEGORY(lcSession, "veltra.session")
Q_LOGGING_CATEGORY(lcUi, "veltra.ui")
Q_LOGGING_CATEGORY(lcPdf, "veltra.pdf")
Q_LOGGING_CATEGORY(lcContent, "veltra.content")
Q_LOGGING_CATEGORY(lcPlatform, "veltra.platform")
Q_LOGGING_CATEGORY(lcMedia, "veltra.media")
