// The collection's search, with no server: the words typed are folded as
// the index folded the articles' (small letters, accents dropped), each
// word's shard of the index is loaded as a script (search/s/N.js, or a
// word's own file search/w/HASH.js), the articles that hold every word
// found, the rarest word's first line in each shown as the hit with the
// words marked (the line read from the article's own page, where the page
// can fetch it), and a hit opens the disk in the player at that line.
// The index's files are scripts that call qelIndex(name, packed text), so
// the search works from any static server and from file:// alike.
'use strict';

(function () {
  const kShownHits = 20;  // hits listed at most
  const kLinesFetched = 10;  // hits whose line is read from the article's page
  const form = document.getElementById('qel-search');
  const input = document.getElementById('qel-query');
  const status = document.getElementById('qel-hits-status');
  const list = document.getElementById('qel-hits');
  const shards = Number(form.dataset.shards) || 1;
  const recentShards = Number(form.dataset.recent) || 0;
  const renewed = new Set((form.dataset.renewed || '').split(' ').filter(Boolean).map(Number));
  const disksPerChunk = Number(form.dataset.chunk) || 1;

  const loaded = new Map();  // file name -> Promise of its data
  const waiting = new Map();  // file name -> resolve
  // A file's text: deflated, in base64.
  async function unpack(packed) {
    const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Response(stream).text();
  }

  window.qelIndex = (name, packed) => {
    const resolve = waiting.get(name);
    if (resolve) {
      waiting.delete(name);
      resolve(unpack(packed).catch(() => null));
    }
  };

  function load(name) {
    if (!loaded.has(name)) {
      loaded.set(name, new Promise((resolve) => {
        waiting.set(name, resolve);
        const script = document.createElement('script');
        script.src = 'search/' + name + '.js';
        script.onerror = () => { waiting.delete(name); resolve(null); };
        document.head.appendChild(script);
      }));
    }
    return loaded.get(name);
  }

  // As the index folds: NFD, marks dropped, small letters; words of two characters or more.
  function words(text) {
    const folded = text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
    return [...new Set(folded.split(/[^\p{L}\p{N}]+/u).filter((w) => [...w].length >= 2))];
  }
  window.qelFold = words;

  function hash(word) {
    let h = 0x811c9dc5;
    for (const byte of new TextEncoder().encode(word)) {
      h ^= byte;
      h = Math.imul(h, 16777619) >>> 0;
    }
    return h >>> 0;
  }

  function entryIn(text, word) {
    for (const line of (text || '').split('\n')) {
      const [w, count, places] = line.split('\t');
      if (w === word) return { count: Number(count), places };
    }
    return null;
  }

  function parsePlaces(text) {
    const places = [];
    let disk = 0;
    for (const triple of text.split(' ')) {
      if (!triple) continue;
      const first = triple.indexOf('.');
      const second = triple.indexOf('.', first + 1);
      disk += parseInt(triple.slice(0, first), 36);
      places.push({ disk, article: parseInt(triple.slice(first + 1, second), 36), line: parseInt(triple.slice(second + 1), 36) });
    }
    return places;
  }

  // A word's places: the base's (but of the disks the recent part renews) and the recent part's.
  async function find(word) {
    const h = hash(word);
    const [baseShard, recentShard] = await Promise.all([
      load('s/' + (h & (shards - 1))), recentShards > 0 ? load('r/' + (h & (recentShards - 1))) : null]);
    let base = entryIn(baseShard, word);
    if (base && base.places === '*') base = entryIn(await load('w/' + h.toString(16).padStart(8, '0')), word);
    const recent = entryIn(recentShard, word);
    const all = parsePlaces(base ? base.places : '');
    if (!recent && renewed.size === 0) return { count: base ? Math.max(base.count, all.length) : 0, places: all };
    const kept = renewed.size === 0 ? all : all.filter((p) => !renewed.has(p.disk));
    const added = recent ? parsePlaces(recent.places) : [];
    // Each part is in the disks' order already; the two are merged in it.
    const places = added.length === 0 ? kept : kept.concat(added).sort((a, b) => a.disk - b.disk || a.article - b.article);
    const count = (base ? base.count - (all.length - kept.length) : 0) + (recent ? recent.count : 0);
    return { count: Math.max(count, places.length), places };
  }

  async function article(place) {
    const text = await load('c/' + Math.floor(place.disk / disksPerChunk));
    const disk = (text ? JSON.parse(text) : []).find((d) => d[0] === place.disk);
    if (!disk) return null;
    const [name, page, title] = disk[3][place.article] || [];
    return { slug: disk[1], diskTitle: disk[2], name, page, title };
  }

  // The line of the article's page, where the page can be fetched.
  async function lineOf(hit) {
    try {
      const response = await fetch(encodeURI(hit.slug) + '/' + hit.page);
      if (!response.ok) return null;
      const page = new DOMParser().parseFromString(await response.text(), 'text/html');
      const pre = page.querySelector('pre');
      return pre ? pre.textContent.split('\n')[hit.line - 1] : null;
    } catch (error) {
      return null;  // from file:// a page fetches nothing
    }
  }

  function marked(line, terms) {
    const pre = document.createElement('pre');
    const folded = [...line].map((ch) => ch.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase());
    const flat = folded.join('');
    let at = 0;
    let text = '';
    const flush = () => { if (text) pre.appendChild(document.createTextNode(text)); text = ''; };
    for (let i = 0; i < folded.length;) {
      const term = terms.find((t) => flat.startsWith(t, at));
      if (term) {
        flush();
        const mark = document.createElement('mark');
        let length = 0;
        let j = i;
        while (j < folded.length && length < term.length) length += folded[j++].length;
        mark.textContent = [...line].slice(i, j).join('');
        pre.appendChild(mark);
        at += length;
        i = j;
      } else {
        text += [...line][i];
        at += folded[i].length;
        i += 1;
      }
    }
    flush();
    return pre;
  }

  function show(hit, terms) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = encodeURI(hit.slug) + '/index.html#' + encodeURIComponent(hit.name).replace(/%2F/g, '/') + ':' + hit.line;
    link.textContent = hit.diskTitle + ' \u2014 ' + (hit.title || hit.name);
    item.appendChild(link);
    item.appendChild(document.createTextNode(' (' + hit.name + ', regel ' + hit.line + ')'));
    list.appendChild(item);
    return item;
  }

  async function search(text) {
    const started = performance.now();
    const terms = words(text);
    list.textContent = '';
    if (terms.length === 0) {
      status.textContent = '';
      return;
    }
    const found = await Promise.all(terms.map(find));
    const order = found.map((f, i) => i).sort((a, b) => found[a].count - found[b].count);
    let hits = found[order[0]].places;
    // Every other word whose places are all known must stand in the same article.
    for (const i of order.slice(1)) {
      if (found[i].places.length < found[i].count) continue;
      const inArticle = new Set(found[i].places.map((p) => p.disk + '.' + p.article));
      hits = hits.filter((p) => inArticle.has(p.disk + '.' + p.article));
    }
    // A word alone is on as many articles as it counts, also past those whose places it keeps.
    const total = terms.length === 1 ? Math.max(found[0].count, hits.length) : hits.length;
    const capped = terms.length > 1 && found[order[0]].count > found[order[0]].places.length;
    const shown = (await Promise.all(hits.slice(0, kShownHits).map(async (p) => {
      const info = await article(p);
      return info && { ...info, line: p.line };
    }))).filter(Boolean);
    const items = shown.map((hit) => show(hit, terms));
    status.textContent = total === 0 ? 'Niets gevonden.'
      : (capped ? 'Meer dan ' : '') + total + (total === 1 ? ' artikel' : ' artikelen') +
        (total > shown.length ? ', de eerste ' + shown.length + ' hieronder' : '') + '.';
    window.qelSearchMs = performance.now() - started;
    await Promise.all(shown.slice(0, kLinesFetched).map(async (hit, i) => {
      const line = await lineOf(hit);
      if (line) items[i].appendChild(marked(line, terms));
    }));
    window.qelSearchDoneMs = performance.now() - started;
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const query = input.value;
    history.replaceState(null, '', '#zoek=' + encodeURIComponent(query));
    search(query);
  });
  const asked = new URLSearchParams(location.hash.slice(1)).get('zoek');
  if (asked) {
    input.value = asked;
    search(asked);
  }
})();
