#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Loopback HTTP server for the download tests.

    http_test_server.py RATES_DOCUMENT

Listens on 127.0.0.1 at a port the system picks, prints "PORT <n>" on standard
output, and serves the cases the tests name by path. It ends when its standard
input closes (the test process went away) or after MAX_LIFETIME seconds, so a
crashed test never leaves it behind.
"""

import functools
import gzip
import http.server
import os
import sys
import threading
import time
import urllib.parse

MAX_LIFETIME = 300
MIB = 1 << 20

rates = open(sys.argv[1], "rb").read()
# The rates document's folder: every document in it is served at /data/NAME.
DATA = os.path.dirname(os.path.abspath(sys.argv[1]))
stop = threading.Event()

NO_DATE = rates.replace(b"<Cube time='2018-09-12'>", b"<Cube>")
DOUBLE_QUOTED = rates.replace(b"'", b'"')
BAD_RATES = b"""<?xml version="1.0" encoding="UTF-8"?>
<Cube>
\t<Cube time='2018-09-13'>
\t\t<Cube currency='USD' rate='1.25'/>
\t\t<Cube currency='JPY' rate='abc'/>
\t\t<Cube currency='GBP' rate='0'/>
\t\t<Cube currency='CHF' rate='-1.5'/>
\t\t<Cube currency='SEK' rate='nan'/>
\t\t<Cube currency='NOK' rate='inf'/>
\t\t<Cube currency='DKK' rate='1e999'/>
\t\t<Cube currency='PLN' rate='1.5x'/>
\t\t<Cube currency='CZK' rate=''/>
\t\t<Cube currency='HUF' rate='0x10'/>
\t\t<Cube currency='RON' rate='1e-320'/>
\t</Cube>
</Cube>
"""
DATED_2012 = b"""<Cube>
\t<Cube time='2012-08-06'>
\t\t<Cube currency='USD' rate='1.2345'/>
\t</Cube>
</Cube>
"""
# What follows a zero byte is not part of the document.
AFTER_NUL = (b"<Cube>\n\t<Cube time='2018-09-14'>\n\x00"
             b"\t\t<Cube currency='USD' rate='2'/>\n</Cube>\n")
NOT_RATES = b"<html><body><h1>Down for maintenance</h1></body></html>\n"
NOT_FOUND = b"<html><body><h1>404 Not Found</h1></body></html>\n"
LARGE = bytes(range(251)) * 398 + bytes(range(102))  # byte i is i % 251, 100000 bytes


@functools.cache
def gzip_bomb():
    """9 MiB of zeros in about 9 KiB; made on first use to keep start-up quick."""
    return gzip.compress(b"\0" * (9 * MIB))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def send_body(self, body, status=200, content_type="text/xml", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def send_chunked(self, size):
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        block = b"x" * 65536
        left = size
        while left > 0 and not stop.is_set():
            piece = block[:min(left, len(block))]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            left -= len(piece)
        self.wfile.write(b"0\r\n\r\n")

    def send_slowly(self, headers_only, count, interval):
        """Sends headers, then count bytes one at a time (or nothing)."""
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Length", str(max(count, 1)))
        self.end_headers()
        self.wfile.flush()
        if headers_only:
            stop.wait(60)
            return
        for _ in range(count):
            if stop.wait(interval):
                return
            self.wfile.write(b"d")
            self.wfile.flush()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        path = url.path
        # A request through a proxy names the whole URL; say so.
        proxied = (("X-Via-Proxy", url.netloc),) if url.netloc else ()

        if path == "/rates.xml":
            self.send_body(rates, extra=proxied)
        elif path == "/rates-no-date.xml":
            self.send_body(NO_DATE)
        elif path == "/rates-double-quoted.xml":
            self.send_body(DOUBLE_QUOTED)
        elif path == "/rates-bad.xml":
            self.send_body(BAD_RATES)
        elif path == "/rates-2012.xml":
            self.send_body(DATED_2012)
        elif path == "/rates-after-nul.xml":
            self.send_body(AFTER_NUL)
        elif path == "/not-rates.html":
            self.send_body(NOT_RATES, content_type="text/html")
        elif path == "/500":
            # The real document behind an error status must not be applied.
            self.send_body(rates, status=500)
        elif path == "/empty":
            self.send_body(b"")
        elif path == "/large":
            self.send_body(LARGE, content_type="application/octet-stream")
        elif path == "/oversized":
            self.send_body(b"x" * (8 * MIB + 1))
        elif path == "/oversized-chunked":
            self.send_chunked(8 * MIB + 1)
        elif path == "/exactly-8mib":
            self.send_chunked(8 * MIB)
        elif path == "/gzip":
            self.send_body(gzip.compress(rates), extra=(("Content-Encoding", "gzip"),))
        elif path == "/gzip-bomb":
            self.send_body(gzip_bomb(), extra=(("Content-Encoding", "gzip"),))
        elif path == "/stall":
            self.send_slowly(True, 0, 0)
        elif path == "/drip":
            self.send_slowly(False, int(query.get("n", "20")), int(query.get("ms", "50")) / 1000)
        elif path == "/close-mid-body":
            self.close_connection = True
            self.send_response(200)
            self.send_header("Content-Length", "5000")
            self.end_headers()
            self.wfile.write(b"p" * 2000)
            self.wfile.flush()
        elif path == "/redirect-file":
            self.send_body(b"", status=302, extra=(("Location", "file:///etc/hostname"),))
        elif path == "/redirect-ok":
            self.send_body(b"", status=302, extra=(("Location", "/rates.xml"),))
        elif path == "/chain":
            n = int(query.get("n", "0"))
            if n > 0:
                self.send_body(b"", status=302, extra=(("Location", "/chain?n=%d" % (n - 1)),))
            else:
                self.send_body(b"end of chain")
        elif path == "/conn":
            self.send_body(str(self.client_address[1]).encode())
        elif path.startswith("/data/") and "/" not in path[6:] and not path[6:].startswith("."):
            file = os.path.join(DATA, path[6:])
            if os.path.isfile(file):
                self.send_body(open(file, "rb").read())
            else:
                self.send_body(NOT_FOUND, status=404, content_type="text/html")
        elif path == "/agent":
            self.send_body(self.headers.get("User-Agent", "").encode())
        else:
            self.send_body(NOT_FOUND, status=404, content_type="text/html")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that hang up on purpose (refused bodies, time-outs) are
        # part of the tests, not errors.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def watch_stdin():
    try:
        while sys.stdin.buffer.read(1):
            pass
    finally:
        stop.set()


def main():
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    stop.wait(MAX_LIFETIME)
    # Unblock handlers that are stalling on purpose, then go.
    stop.set()
    time.sleep(0.1)
    os._exit(0)


if __name__ == "__main__":
    main()
