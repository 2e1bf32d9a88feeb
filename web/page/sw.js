// Keeps the program's files in the browser, so that after one visit the page
// starts without the network, and from the browser's own store even with it.
//
// The cache is named after the build. A build served later brings a new copy
// of this file: the browser installs it on the next visit, it fetches the new
// files into a cache of its own and takes over at once, and the caches of
// older builds are deleted. That visit still runs the program it started with;
// the visit after it runs the new one.
//
// scripts/web.sh dist fills in the build and the file list.
const build = '@BUILD@';
const files = ['./', .../*@FILES@*/[]];
const cacheName = 'qubrasein-' + build;

self.addEventListener('install', event => {
  // "no-cache": the browser's HTTP cache may answer only after the server has
  // confirmed that its copy is current.
  event.waitUntil(caches.open(cacheName)
    .then(cache => cache.addAll(files.map(file => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith('qubrasein-') && name !== cacheName)
                                    .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(cacheName)
    .then(cache => cache.match(event.request, { ignoreSearch: true }))
    .then(kept => kept || fetch(event.request)));
});
