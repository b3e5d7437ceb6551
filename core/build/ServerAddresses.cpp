/*
 * Builds the three web addresses from build-time macros on the first call and returns the same
 * object afterwards.
 */
#include "build/ServerAddresses.h"

const ServerAddresses &configuredServers()
{
    static const ServerAddresses addresses{QUrl(QStringLiteral(ZEL_UPDATE_SERVER)),
                                           QUrl(QStringLiteral(ZEL_PRODUCT_PAGE)),
                                           QUrl(QStringLiteral(ZEL_DOWNLOAD_PAGE))};
    return addresses;
}
