// Keeps the whole game for offline play: every file of this version is
// fetched when the worker installs, and served from the cache first. A new
// version (any file changed) installs beside the old one and replaces it.
const CACHE = 'zelquor-@ZELQUOR_CACHE_VERSION@';
const FILES = [
@ZELQUOR_CACHE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('zelquor-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((cached) => cached || fetch(request)));
});
