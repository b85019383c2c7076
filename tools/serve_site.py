#!/usr/bin/env python3
"""Serves the web build's folder: `serve_site.py FOLDER [--host H] [--port N]`.

Only what a static host does, with the types browsers insist on (WebAssembly
must come as application/wasm) and no caching of its own, so that the game's
service worker decides what is kept."""

import argparse
import functools
import http.server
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


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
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
