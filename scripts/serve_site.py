#!/usr/bin/env python3
"""Serves a static site, as Python's http.server does, and where a file has a
gzip-compressed twin (NAME.gz, made by scripts/build-web) and the browser
accepts gzip, sends the twin with Content-Encoding: gzip.

    serve_site.py DIRECTORY PORT HOST
"""
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # Keeps connections open between requests: on a slow line each new one costs a round trip.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        twin = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(twin) or not os.path.isfile(path):
            return super().send_head()
        try:
            body = open(twin, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body


def main():
    directory, port, host = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    handler = lambda *args, **kwargs: Handler(*args, directory=directory, **kwargs)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
