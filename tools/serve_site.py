#!/usr/bin/env python3
"""Serves the web build's folder: `serve_site.py FOLDER [--host H] [--port N]`.

Only what a static host does, with the types browsers insist on (WebAssembly
must come as application/wasm), the build's .gz copies to browsers that
accept gzip (as nginx's gzip_static does) and no caching of its own, so that
the game's service worker decides what is kept."""

import argparse
import functools
import http.server
import os
import pathlib
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webp": "image/webp",
    ".png": "image/png",
    ".wav": "audio/wav",
    ".woff2": "font/woff2",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
}


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip: named, and not with q=0."""
    for coding in header.split(","):
        name, _, weight = coding.partition(";")
        if name.strip().lower() != "gzip":
            continue
        weight = weight.strip().lower()
        try:
            return not weight.startswith("q=") or float(weight[2:]) > 0
        except ValueError:
            return False
    return False


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    varies = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        compressed = path + ".gz"
        self.varies = os.path.isfile(path) and os.path.isfile(compressed)
        if not self.varies or not accepts_gzip(self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        body = open(compressed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        # Caches must keep the plain and the compressed answer apart.
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    if not (folder / "index.html").is_file():
        sys.exit(f"serve_site: {folder} holds no built site; run scripts/web build first")
    handler = functools.partial(SiteHandler, directory=str(folder))
    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        print(f"Serving the game on http://{args.host}:{args.port}/ (Ctrl-C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
