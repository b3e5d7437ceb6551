#pragma once
// The program's addresses on the web, as the build was configured with them (cmake
// -DZEL_UPDATE_SERVER=URL -DZEL_PRODUCT_PAGE=URL -DZEL_DOWNLOAD_PAGE=URL). Each is empty unless
// configured; the desktop program then asks no server and hides the commands that would open the
// page (a Linux system gets its updates from the package manager). Safe on any thread.

#include <QUrl>

struct ServerAddresses {
    QUrl updateServer; // the folder holding the version file the update check reads
    QUrl productPage;  // 製品ホームページ
    QUrl downloadPage; // opened when a newer version is offered
};

const ServerAddresses &configuredServers();
