// The page side of the web console: the canvas the player draws on, the
// screen's rows as text, what a screen reader hears, the keys, the key bar,
// the scaling, and the start of the player with the disk's files.
//
// For a screen reader the canvas is an application (keys go to the player,
// not to the reader's own commands); beside it one live region, polite,
// says what came new in the text the user reads at each present (the
// player decides what: platform/pc/screen_reading.hpp) and is emptied when
// the next key comes, so a key cuts off what is still being said. The
// screen's text is a list of its rows that a reader can walk, shown for
// copying with "Tekst". Tab and Shift-Tab stay the browser's, so every
// control is reached from the keyboard; the key bar sends Tab itself.
//
// The page (index.html, written by qel --web) holds a canvas #qel-screen
// inside #qel-box, a <pre> #qel-text, a bar #qel-keys, a line #qel-message
// and, in the JSON script element #qel-disk, what to load:
//   { "font": FILE, "files": [FILE, ...], "wasm": BASE64 (one-file page) }
// where a FILE is { "name": its path on the disk, "src": its address } or,
// in a one-file page, { "name": ..., "base64": its bytes }. This script
// sets up Module.qelPage, which the player's console calls
// (platform/web/browser_page.cpp), before the player's own script runs.
// What the canvas shows as cells is told only to a page that adds a
// shown(cells, columns, cursor, frame, brightBackgrounds) to Module.qelPage before the player
// starts (the tests do); this one does not, so no cells are copied to it.
'use strict';

(function () {
  const kWidth = 720;
  const kHeight = 400;
  const kRows = 25;
  const kKeyQueue = 32;  // keys kept for the player at most, as a keyboard's buffer
  const kModShift = 1;
  const kModAlt = 2;
  const kModCtrl = 4;

  const config = JSON.parse(document.getElementById('qel-disk').textContent);
  const box = document.getElementById('qel-box');
  const screen = document.getElementById('qel-screen');
  const textView = document.getElementById('qel-text');
  const keyBar = document.getElementById('qel-keys');
  const message = document.getElementById('qel-message');

  screen.setAttribute('role', 'application');
  const spoken = document.createElement('div');
  spoken.id = 'qel-spoken';
  spoken.setAttribute('aria-live', 'polite');
  box.after(spoken);
  textView.setAttribute('role', 'list');
  const rowItems = [];

  // The player draws on the picture, 720 x 400 as the VGA made it; the
  // screen shows it enlarged.
  const picture = document.createElement('canvas');
  picture.width = kWidth;
  picture.height = kHeight;
  const pictureContext = picture.getContext('2d');
  // The screen is drawn through an OffscreenCanvas where the browser has
  // one: its pictures go to the compositor without a frame of the page's
  // own each time, which halves what a frequent change (the logo's twinkle,
  // 50 a second) costs. The browser shows one dot for dot only at a size it
  // lays out exactly, which whole multiples of the picture always are at a
  // device scale of 1, 2 or 4; at another (1.5) the page's own canvas draws.
  const exactScale = Number.isInteger(Math.log2(window.devicePixelRatio || 1));
  const offscreen = exactScale && screen.transferControlToOffscreen;
  const surface = offscreen ? screen.transferControlToOffscreen() : screen;
  const screenContext = surface.getContext('2d', { alpha: false });

  const keys = [];
  let wake = null;  // ends the player's wait early, when it waits
  const rowTexts = new Array(kRows).fill('');
  let aspect = new URLSearchParams(location.search).get('aspect') === '4:3' ? '4:3' : '1:1';
  let audio = null;

  function showMessage(text) {
    message.textContent += (message.textContent ? '\n' : '') + text;
  }

  // --- Drawing ---------------------------------------------------------

  // Copies an area of the picture to the screen, enlarged.
  function drawScreen(x, y, width, height) {
    screenContext.imageSmoothingEnabled = false;
    const sx = surface.width / kWidth;
    const sy = surface.height / kHeight;
    screenContext.drawImage(picture, x, y, width, height, x * sx, y * sy, width * sx, height * sy);
  }

  // Square dots at the largest whole multiple of the picture that fits (in
  // the display's own pixels, so they stay crisp: where it can, the canvas
  // holds the picture at its own size and the browser enlarges it dot by
  // dot, so each change hands it a quarter of the pixels a canvas of twice
  // the size would); smaller only when the page is; 4:3 as the monitor
  // showed it, from a whole-multiple enlargement that the browser smooths
  // down to size.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const roomWidth = Math.max(box.clientWidth, 1);
    const roomHeight = Math.max(window.innerHeight - box.offsetTop - keyBar.offsetHeight - 16, 100);
    let width;
    let height;
    let shownWidth;
    let shownHeight;
    let smooth = aspect === '4:3';
    if (aspect === '4:3') {
      shownWidth = Math.min(roomWidth, roomHeight * 4 / 3);
      shownHeight = shownWidth * 3 / 4;
      const scale = Math.max(1, Math.ceil(shownHeight * ratio / kHeight));
      width = kWidth * scale;
      height = kHeight * scale;
    } else {
      const scale = Math.floor(Math.min(roomWidth * ratio / kWidth, roomHeight * ratio / kHeight));
      // The browser enlarges a canvas exactly only to a size it can lay out
      // exactly (sixty-fourths of a pixel); at other device scales (1.5)
      // the canvas holds the display's own pixels.
      const exact = (size) => Number.isInteger(size * scale / ratio * 64);
      const enlarge = exact(kWidth) && exact(kHeight) ? 1 : scale;
      if (scale >= 1) {
        width = kWidth * enlarge;
        height = kHeight * enlarge;
        shownWidth = kWidth * scale / ratio;
        shownHeight = kHeight * scale / ratio;
      } else {
        const shrink = Math.min(roomWidth / kWidth, roomHeight / kHeight);
        smooth = true;  // dropping whole dot rows would lose lines of the glyphs
        width = kWidth;
        height = kHeight;
        shownWidth = kWidth * shrink;
        shownHeight = kHeight * shrink;
      }
    }
    surface.width = width;
    surface.height = height;
    screen.style.width = shownWidth + 'px';
    screen.style.height = shownHeight + 'px';
    screen.classList.toggle('qel-smooth', smooth);
    snapToDevicePixels(ratio);
    drawScreen(0, 0, kWidth, kHeight);
  }

  // The screen's place on whole pixels of the display, as its size is: at a
  // device scale of 1.5 the layout may put it at y = 55.5, where the browser
  // would resample every dot row.
  function snapToDevicePixels(ratio) {
    screen.style.left = '0px';
    screen.style.top = '0px';
    const place = screen.getBoundingClientRect();
    const off = (at) => (Math.round(at * ratio) - at * ratio) / ratio;
    screen.style.left = off(place.left + window.scrollX) + 'px';
    screen.style.top = off(place.top + window.scrollY) + 'px';
  }

  // The screen's rows up to the last that holds text, one item each, a
  // line feed after all but the last (so the text copies as lines).
  let textPending = false;
  function showText() {
    textPending = false;
    let last = kRows;
    while (last > 0 && rowTexts[last - 1] === '') --last;
    while (rowItems.length < last) {
      const item = document.createElement('span');
      item.setAttribute('role', 'listitem');
      textView.appendChild(item);
      rowItems.push(item);
    }
    while (rowItems.length > last) rowItems.pop().remove();
    rowItems.forEach((item, i) => {
      const text = (rowTexts[i] || ' ') + (i + 1 < last ? '\n' : '');
      if (item.textContent !== text) item.textContent = text;
    });
  }

  function say(lines) {
    for (const line of lines) {
      const item = document.createElement('p');
      item.textContent = line;
      spoken.appendChild(item);
    }
  }

  // --- Keys --------------------------------------------------------------

  function pushKey(key, code, modifiers) {
    if (keys.length >= kKeyQueue) return;
    spoken.textContent = '';
    keys.push({ key: String(key).slice(0, 24), code: String(code).slice(0, 24), modifiers: modifiers });
    if (wake) wake();
  }

  function modifiersOf(event) {
    if (event.getModifierState && event.getModifierState('AltGraph')) return event.shiftKey ? kModShift : 0;
    return (event.shiftKey ? kModShift : 0) | (event.altKey ? kModAlt : 0) | (event.ctrlKey ? kModCtrl : 0);
  }

  // Keys the browser keeps: Tab and Shift-Tab to go from control to
  // control, full screen, its tools, reload, closing, zooming, and anything
  // with the system's own key.
  function browserKeeps(event) {
    if (event.metaKey || event.key === 'F11' || event.key === 'F12') return true;
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey) return true;
    if (!event.ctrlKey || event.altKey) return false;
    const key = event.key.toLowerCase();
    if (event.shiftKey) return key === 'i' || key === 'j';
    return 'rwtnlq+-=0'.includes(key) && key.length === 1;
  }

  function takesKeys(event) {
    const target = event.target;
    return target === document.body || target === document.documentElement || target === screen;
  }

  document.addEventListener('keydown', (event) => {
    if (event.isComposing || !takesKeys(event) || browserKeeps(event)) return;
    event.preventDefault();
    pushKey(event.key, event.code, modifiersOf(event));
  });

  // The key bar: the keys a browser keeps for itself (Tab, Ctrl-PgUp,
  // Ctrl-PgDn, Ctrl-Tab), the F-keys, and what a touch screen lacks; each
  // with its label, its name for a screen reader, its key and modifiers.
  const kBarKeys = [
    ['Esc', 'Esc', 'Escape', 0], ['Enter', 'Enter', 'Enter', 0], ['Tab', 'Tab', 'Tab', 0],
    ['\u2191', 'Pijl omhoog', 'ArrowUp', 0], ['\u2193', 'Pijl omlaag', 'ArrowDown', 0],
    ['PgUp', 'PgUp', 'PageUp', 0], ['PgDn', 'PgDn', 'PageDown', 0], ['Ctrl-PgUp', 'Ctrl-PgUp', 'PageUp', kModCtrl],
    ['Ctrl-PgDn', 'Ctrl-PgDn', 'PageDown', kModCtrl], ['Ctrl-Tab', 'Ctrl-Tab', 'Tab', kModCtrl],
    ['F1', 'F1', 'F1', 0], ['F2', 'F2', 'F2', 0], ['F3', 'F3', 'F3', 0], ['F4', 'F4', 'F4', 0],
    ['F5', 'F5', 'F5', 0], ['F6', 'F6', 'F6', 0], ['F7', 'F7', 'F7', 0], ['F8', 'F8', 'F8', 0],
    ['F9', 'F9', 'F9', 0], ['F10', 'F10', 'F10', 0],
  ];

  function addButton(label, title, onPress) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.title = title;
    // The screen keeps the focus, so the keyboard goes on working.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      onPress(button);
      screen.focus();
    });
    keyBar.appendChild(button);
    return button;
  }

  for (const [label, name, key, modifiers] of kBarKeys) {
    const button = addButton(label, name, () => pushKey(key, '', modifiers));
    button.dataset.key = label;
    if (name !== label) button.setAttribute('aria-label', name);
  }

  // Typing on a touch screen: a field that brings up the screen's keyboard.
  const typing = document.createElement('input');
  typing.id = 'qel-typing';
  typing.tabIndex = -1;  // reached through its button, never by Tab unseen
  typing.setAttribute('aria-label', 'Typen');
  typing.autocomplete = 'off';
  typing.setAttribute('autocapitalize', 'off');
  typing.addEventListener('beforeinput', (event) => {
    event.preventDefault();
    if (event.inputType === 'deleteContentBackward') pushKey('Backspace', '', 0);
    else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') pushKey('Enter', '', 0);
    else if (event.data) for (const ch of event.data) pushKey(ch, '', 0);
  });
  typing.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      pushKey(event.key, '', 0);
    }
  });
  keyBar.appendChild(typing);
  addButton('Typen', 'Typen met het toetsenbord van het scherm', () => setTimeout(() => typing.focus(), 0));

  const aspectButton = addButton('4:3', 'De vorm van een VGA-monitor (4:3) of vierkante punten (1:1)', (button) => {
    aspect = aspect === '4:3' ? '1:1' : '4:3';
    button.setAttribute('aria-pressed', String(aspect === '4:3'));
    fit();
  });
  aspectButton.setAttribute('aria-pressed', String(aspect === '4:3'));
  aspectButton.id = 'qel-aspect';
  const textButton = addButton('Tekst', 'De tekst van het scherm tonen of verbergen (om te kopi\u00ebren)', (button) => {
    const shown = textView.classList.toggle('qel-shown');
    button.setAttribute('aria-pressed', String(shown));
    // Shown, the rows can be scrolled from the keyboard too.
    if (shown) textView.tabIndex = 0;
    else textView.removeAttribute('tabindex');
  });
  textButton.setAttribute('aria-pressed', 'false');
  textButton.id = 'qel-show-text';

  screen.addEventListener('pointerdown', () => screen.focus());
  window.addEventListener('resize', fit);

  // --- The console's calls --------------------------------------------------

  // A turn without the delay that a chain of timers gets.
  const turnChannel = new MessageChannel();
  const turnWaiters = [];
  turnChannel.port1.onmessage = () => { const resolve = turnWaiters.shift(); if (resolve) resolve(); };

  function bell() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;  // the PC speaker's beep
      volume.gain.value = 0.05;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.2);
    } catch (error) {
      // No sound: the page goes on without it.
    }
  }

  function ended(why) {
    document.body.classList.add('qel-ended');
    const notice = document.getElementById('qel-ended');
    notice.querySelector('p').textContent = why || 'De diskette is afgesloten.';
    notice.hidden = false;
    const restart = notice.querySelector('button');
    restart.addEventListener('click', () => location.reload());
    restart.focus();
  }

  const page = {
    // The areas that changed (x, y, width, height each, in areas; their
    // pixels one after the other in packed), and only those: the rest of
    // the canvas stays as it is. A screen at the picture's own size takes
    // them as the picture does; an enlarged one copies them from the
    // picture once it holds them all, so the browser takes one picture of
    // it, not one an area.
    showAreas(packed, areas) {
      const direct = surface.width === kWidth && surface.height === kHeight;
      let offset = 0;
      for (let i = 0; i < areas.length; i += 4) {
        const bytes = areas[i + 2] * areas[i + 3] * 4;
        const image = new ImageData(packed.subarray(offset, offset + bytes), areas[i + 2], areas[i + 3]);
        pictureContext.putImageData(image, areas[i], areas[i + 1]);
        if (direct) screenContext.putImageData(image, areas[i], areas[i + 1]);
        offset += bytes;
      }
      if (direct) return;
      for (let i = 0; i < areas.length; i += 4) drawScreen(areas[i], areas[i + 1], areas[i + 2], areas[i + 3]);
    },
    setRowText(row, text) {
      rowTexts[row - 1] = text;
      if (!textPending) {
        textPending = true;
        requestAnimationFrame(showText);
      }
    },
    say: say,
    takeKey() { return keys.shift() || null; },
    yieldTurn(ms) {
      return new Promise((resolve) => {
        if (ms <= 0 || keys.length > 0) {
          turnWaiters.push(resolve);
          turnChannel.port2.postMessage(0);
          return;
        }
        const timer = setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { wake = null; clearTimeout(timer); resolve(); };
      });
    },
    bell: bell,
    ended: ended,
  };

  // --- Loading the disk -----------------------------------------------------

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function load(file) {
    if (file.base64 !== undefined) return Promise.resolve(bytesOf(file.base64));
    return fetch(file.src).then((response) => {
      if (!response.ok) throw new Error(file.src + ': ' + response.status);
      return response.arrayBuffer();
    }).then((buffer) => new Uint8Array(buffer));
  }

  function writeFile(path, bytes) {
    const parts = path.split('/');
    let folder = '';
    for (const part of parts.slice(0, -1)) {
      folder += '/' + part;
      if (!Module.FS.analyzePath(folder).exists) Module.FS.mkdir(folder);
    }
    Module.FS.writeFile(path, bytes);
  }

  function loadDisk() {
    Module.addRunDependency('qel-disk');
    const files = [{ name: 'font.psf', file: config.font, folder: '/qel' }]
      .concat(config.files.map((file) => ({ name: file.name, file: file, folder: '/disk' })));
    Promise.all(files.map((entry) => load(entry.file))).then((contents) => {
      Module.FS.mkdir('/qel');
      Module.FS.mkdir('/disk');
      contents.forEach((bytes, i) => writeFile(files[i].folder + '/' + files[i].name, bytes));
      Module.removeRunDependency('qel-disk');
    }).catch((error) => {
      showMessage('De bestanden van de diskette zijn niet te laden (' + error.message + '). Een pagina die ' +
                  'van de eigen schijf geopend is (file://) laadt ze niet: open de map via een webserver, ' +
                  'of schrijf de pagina met qel --web --single-file.');
    });
  }

  // A permalink: "#NAME:LINE" in the address opens that article at that
  // line (the player is told so as it starts); another one asked for later
  // starts the disk again there.
  function placeAsked() {
    let asked = '';
    try {
      asked = decodeURIComponent(location.hash.slice(1));
    } catch (error) {
      return [];
    }
    return asked && asked.length < 512 && !asked.includes('\0') && !asked.startsWith('zoek=') ? [asked] : [];
  }
  window.addEventListener('hashchange', () => location.reload());

  window.Module = {
    qelPage: page,
    arguments: ['/qel/font.psf', '/disk'].concat(placeAsked()),
    preRun: [loadDisk],
    print: (text) => console.log(text),
    printErr: (text) => showMessage(text),
  };
  if (config.wasm) window.Module.wasmBinary = bytesOf(config.wasm);

  fit();
  screen.focus();
})();
