#pragma once
// cpp-httplib's HTTPS server with a gentler stop. The library's own stop() also tells every worker to drop its
// connection before reading the next request, so a request that had arrived but was not yet being read is lost.
// StopAccepting only shuts the listening socket: the accept loop ends, and the workers finish every connection
// they hold (each ends when its client closes it or its keep-alive time runs out) before the server returns.
#include <httplib.h>
#include <sys/socket.h>

class DrainingSslServer : public httplib::SSLServer {
public:
    using httplib::SSLServer::SSLServer;

    void StopAccepting() { ::shutdown(svr_sock_, SHUT_RDWR); }
};
