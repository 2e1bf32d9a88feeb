// The program's controls as elements of the page, for screen readers, the
// browser's own focus and the phone's keyboard.
//
// The program draws every window into the canvas; it tells this script what
// the windows hold (web/PageAccess): every control on screen with its role,
// name, value, states and place, in the order its windows hold them. Here
// they become an element tree in a layer over the canvas, at the same places
// and under the same fit (web/page/fit.js): the main window as the page's main
// region, each dialog as a dialog, each control as the element of its role.
// The layer draws nothing and takes no pointer events: the mouse and touch
// go to the canvas beneath, as before.
//
// Focus goes both ways. When the program moves its focus, the element of the
// control takes the page's focus (one element of the layer can be reached by
// the browser's Tab, the one the program's focus is on). When a screen reader
// or a touch moves the page's focus to an element, the program's focus moves
// to its control. Keys typed while an element has the focus are handed to the
// canvas, where the program takes them as always; text that comes as input
// instead (the phone's keyboard, a paste) is typed into the program as keys.
// What the program then shows comes back as the element's value.
//
// The program's announcements (the outcome of a calculation) and its
// warnings are said through a live region of the window on top.
(function () {
  const layer = document.getElementById('access');
  const canvas = document.getElementById('screen');
  if (!layer || !canvas)
    return;

  let module = null;
  const elements = new Map(); // id -> element
  const nodes = new Map(); // id -> what the program last said of it
  let order = [];
  let focused = null; // the element of the program's focus
  let fromProgram = false; // the page's focus is being moved for the program

  const Disabled = 1, Checked = 2, Checkable = 4, ReadOnly = 8, Expanded = 16, Collapsed = 32, Selected = 64,
    Focusable = 128, Modal = 256, Mixed = 512, Multiline = 1024, Invalid = 2048;

  // Roles whose name is the element's own text.
  const namedByText = new Set(['button', 'checkbox', 'radio', 'tab', 'menuitem', 'option', 'text']);

  // What decides the element made for a node: its role, and for a text
  // field whether it has lines.
  const kindOf = node => node.r + (node.r === 'textbox' && node.f & Multiline ? '+lines' : '');

  function elementFor(node) {
    let el;
    switch (node.r) {
    case 'main':
      el = document.createElement('main');
      el.appendChild(heading());
      el.appendChild(liveRegion());
      break;
    case 'dialog':
    case 'alertdialog':
      el = document.createElement('div');
      el.setAttribute('role', node.r);
      el.appendChild(liveRegion());
      break;
    case 'textbox':
      el = document.createElement(node.f & Multiline ? 'textarea' : 'input');
      if (el.tagName === 'INPUT')
        el.type = 'text';
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.setAttribute('autocapitalize', 'off');
      break;
    case 'text':
      el = document.createElement('div');
      break;
    default:
      el = document.createElement('div');
      if (node.r)
        el.setAttribute('role', node.r);
    }
    el.qubraId = node.i;
    el.qubraKind = kindOf(node);
    return el;
  }

  // The program's name as the page's heading, seen by screen readers only.
  function heading() {
    const h = document.createElement('h1');
    h.textContent = document.title;
    h.className = 'qubra-fixed';
    return h;
  }

  function liveRegion() {
    const region = document.createElement('div');
    region.className = 'qubra-fixed qubra-said';
    region.setAttribute('aria-live', 'assertive');
    region.setAttribute('aria-atomic', 'true');
    return region;
  }

  function setAttr(el, name, value) {
    if (value === null || value === undefined || value === false || value === '') {
      if (el.hasAttribute(name))
        el.removeAttribute(name);
    } else if (el.getAttribute(name) !== String(value)) {
      el.setAttribute(name, String(value));
    }
  }

  // The element's text, before the live region a window keeps at its end.
  function setOwnText(el, text) {
    let own = el.firstChild && el.firstChild.nodeType === Node.TEXT_NODE ? el.firstChild : null;
    if (!text) {
      if (own)
        own.remove();
      return;
    }
    if (!own) {
      own = document.createTextNode('');
      el.insertBefore(own, el.firstChild);
    }
    if (own.data !== text)
      own.data = text;
  }

  // The one stop of the browser's Tab: the element of the program's focus.
  // Every other element takes the focus only when asked (a screen reader, a
  // touch, the program).
  function setFocused(el) {
    if (focused && focused !== el && focused.hasAttribute('tabindex'))
      focused.tabIndex = -1;
    focused = el || null;
    if (focused && focused.hasAttribute('tabindex'))
      focused.tabIndex = 0;
  }

  // A window's close box, where the program draws one on its title bar: a
  // button of the window's, at the close box's place, that closes it as the
  // close box does. It is no stop of Tab (Escape closes a window from the
  // keyboard); a screen reader reaches it as it reads the window.
  function applyCloseBox(el, node) {
    let box = el.querySelector(':scope > .qubra-close');
    if (!node.cb) {
      if (box)
        box.remove();
      return;
    }
    if (!box) {
      box = document.createElement('div');
      box.className = 'qubra-close';
      box.setAttribute('role', 'button');
      box.textContent = 'Закрыть';
      el.appendChild(box);
    }
    box.qubraClose = node.i;
    const [x, y, w, h] = node.cb;
    box.style.left = (x - node.x) + 'px';
    box.style.top = (y - node.y) + 'px';
    box.style.width = w + 'px';
    box.style.height = h + 'px';
  }

  function apply(el, node, parent) {
    const f = node.f;
    // At its place on the program's screen, relative to its parent's.
    const left = node.x - (parent ? parent.x : 0), top = node.y - (parent ? parent.y : 0);
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = node.w + 'px';
    el.style.height = node.h + 'px';
    el.dataset.name = node.o || '';

    const isInput = el.tagName === 'INPUT' || el.tagName === 'TEXTAREA';
    if (isInput) {
      setAttr(el, 'aria-label', node.n);
      if (el.value !== node.v)
        el.value = node.v;
      el.readOnly = !!(f & ReadOnly);
      // The phone's keyboard of digits, for fields that take numbers.
      setAttr(el, 'inputmode', node.k || '');
      if (node.c !== undefined && document.activeElement === el) {
        const [s0, s1] = node.s0 >= 0 ? [node.s0, node.s1] : [node.c, node.c];
        if (el.selectionStart !== s0 || el.selectionEnd !== s1)
          try { el.setSelectionRange(s0, s1); } catch (e) { /* not every input has a selection */ }
      }
    } else if (node.r === 'combobox') {
      setAttr(el, 'aria-label', node.n);
      setOwnText(el, node.v);
    } else if (namedByText.has(node.r)) {
      setOwnText(el, node.n);
    } else {
      setAttr(el, 'aria-label', node.n);
    }
    setAttr(el, 'aria-description', node.d);
    setAttr(el, 'aria-disabled', f & Disabled ? 'true' : '');
    // A field marked for review, until a check finds it consistent.
    if (node.r === 'textbox')
      setAttr(el, 'aria-invalid', f & Invalid ? 'true' : '');
    if (node.r === 'checkbox' || node.r === 'radio' || (node.r === 'menuitem' && f & Checkable))
      setAttr(el, 'aria-checked', f & Mixed ? 'mixed' : f & Checked ? 'true' : 'false');
    if (node.r === 'tab' || node.r === 'option')
      setAttr(el, 'aria-selected', f & Selected ? 'true' : 'false');
    if (node.r === 'combobox' || (node.r === 'menuitem' && f & (Expanded | Collapsed)))
      setAttr(el, 'aria-expanded', f & Expanded ? 'true' : 'false');
    if (node.r === 'dialog' || node.r === 'alertdialog')
      setAttr(el, 'aria-modal', f & Modal ? 'true' : '');
    if (node.r === 'main' || node.r === 'dialog' || node.r === 'alertdialog')
      applyCloseBox(el, node);
    if (node.r === 'textbox' && !isInput)
      setAttr(el, 'aria-readonly', f & ReadOnly ? 'true' : '');
    // The program decides where Tab goes: only the element of its focus is
    // a stop of the browser's Tab, the others take the focus when asked (a
    // field's element, a stop of its own otherwise, is told so too).
    const focusable = !!(f & Focusable);
    if (focusable || isInput)
      el.tabIndex = focusable && el === focused ? 0 : -1;
    else if (el.hasAttribute('tabindex'))
      el.removeAttribute('tabindex');
  }

  // The windows' children in the program's order: each before the next, the
  // last before what a window keeps at its end (its live region).
  function place(parentEl, kids) {
    let before = parentEl === layer ? null : parentEl.querySelector(':scope > .qubra-said');
    for (let i = kids.length - 1; i >= 0; i--) {
      const kid = kids[i];
      if (kid.parentNode !== parentEl || kid.nextSibling !== before)
        parentEl.insertBefore(kid, before);
      before = kid;
    }
  }

  function update(change) {
    let made = false;
    for (const node of change.changed || []) {
      nodes.set(node.i, node);
      let el = elements.get(node.i);
      if (el && el.qubraKind !== kindOf(node)) {
        // Its children move to the new element when the order is placed.
        el.remove();
        elements.delete(node.i);
        el = null;
      }
      if (!el) {
        el = elementFor(node);
        elements.set(node.i, el);
        made = true;
      }
    }
    if (change.order || made) {
      order = change.order || order;
      const kept = new Set(order);
      for (const [id, el] of elements) {
        if (!kept.has(id)) {
          el.remove();
          elements.delete(id);
          nodes.delete(id);
          if (el === focused)
            setFocused(null);
        }
      }
      const children = new Map();
      for (const id of order) {
        const node = nodes.get(id);
        const parent = node.p ? node.p : 0;
        if (!children.has(parent))
          children.set(parent, []);
        children.get(parent).push(elements.get(id));
      }
      for (const [parent, kids] of children)
        place(parent ? elements.get(parent) : layer, kids);
    }
    for (const node of change.changed || [])
      apply(elements.get(node.i), node, node.p ? nodes.get(node.p) : null);
    // While a modal window is open, the windows under it can be neither
    // reached nor read (as the program lets nothing else take the keyboard).
    const windows = [...layer.children].filter(w => !w.classList.contains('qubra-fixed'));
    const modal = windows.filter(w => w.getAttribute('aria-modal') === 'true').pop();
    for (const w of windows)
      w.inert = !!modal && w !== modal;
  }

  // `again`: also where the page's focus is already, anew, so that a screen
  // reader whose reading was in a window that closed comes back to it.
  function focus(id, again) {
    const el = elements.get(id);
    if (!el)
      return;
    if (!el.hasAttribute('tabindex'))
      el.tabIndex = 0;
    setFocused(el);
    if (el === document.activeElement && !again)
      return;
    fromProgram = true;
    try {
      if (el === document.activeElement)
        el.blur();
      el.focus({ preventScroll: true });
      // Where the page scrolls (the window larger than the page, zoomed in),
      // the control comes into view whole.
      el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const node = nodes.get(id);
      if (node && node.c !== undefined && (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA')) {
        const [s0, s1] = node.s0 >= 0 ? [node.s0, node.s1] : [node.c, node.c];
        try { el.setSelectionRange(s0, s1); } catch (e) { /* as above */ }
      }
    } finally {
      fromProgram = false;
    }
  }

  // Said by the live region of the window on top: a modal dialog's, or the
  // main window's. The same text twice is said twice.
  let sayTimer = 0;
  function say(text) {
    // After the program's next report, which brings a window just opened.
    clearTimeout(sayTimer);
    sayTimer = setTimeout(() => {
      const windows = [...layer.children].filter(w => w.querySelector(':scope > .qubra-said'));
      const top = windows.filter(w => w.getAttribute('aria-modal') === 'true').pop() || windows.find(w => w.tagName === 'MAIN')
        || windows.pop();
      if (!top)
        return;
      for (const region of layer.querySelectorAll('.qubra-said'))
        region.textContent = '';
      const region = top.querySelector(':scope > .qubra-said');
      setTimeout(() => { region.textContent = text; }, 50);
    }, 100);
  }

  const idOf = target => {
    for (let el = target; el && el !== layer; el = el.parentNode)
      if (el.qubraId !== undefined)
        return el.qubraId;
    return undefined;
  };

  // Keys at an element reach the program as keys at the canvas; one the
  // program takes does nothing more on the page.
  function forward(event) {
    const id = idOf(event.target);
    if (!module || id === undefined)
      return;
    // Typed at an element the program's focus is not on (a focus the page
    // moved without telling, as a browser does in a window without the
    // system's focus): the focus goes there first.
    if (event.type === 'keydown' && elements.get(id) !== focused) {
      setFocused(elements.get(id));
      module.qubraAccessFocus(id);
    }
    const copy = new KeyboardEvent(event.type, {
      key: event.key, code: event.code, location: event.location, repeat: event.repeat,
      ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
      bubbles: true, cancelable: true,
    });
    canvas.dispatchEvent(copy);
    if (copy.defaultPrevented)
      event.preventDefault();
    event.stopPropagation();
  }
  layer.addEventListener('keydown', forward, true);
  layer.addEventListener('keyup', forward, true);

  // Text that comes as input rather than as keys: typed into the program.
  layer.addEventListener('beforeinput', event => {
    if (!module || idOf(event.target) === undefined)
      return;
    if (event.inputType === 'insertText' || event.inputType === 'insertReplacementText'
        || event.inputType === 'insertFromPaste') {
      const text = event.data !== null ? event.data
        : event.dataTransfer ? event.dataTransfer.getData('text/plain') : '';
      event.preventDefault();
      if (text)
        module.qubraAccessType(text, 0);
    } else if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      module.qubraAccessType('', 1);
    }
  }, true);
  // What was changed all the same (a composition the browser would not let
  // go): the difference is typed, and the program's text comes back.
  layer.addEventListener('input', event => {
    const id = idOf(event.target);
    const node = nodes.get(id);
    if (!module || !node || event.target.value === node.v)
      return;
    const was = node.v, now = event.target.value;
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same])
      same++;
    let tail = 0;
    while (tail < was.length - same && tail < now.length - same && was[was.length - 1 - tail] === now[now.length - 1 - tail])
      tail++;
    event.target.value = was;
    module.qubraAccessType(now.slice(same, now.length - tail), was.length - same - tail);
  }, true);
  layer.addEventListener('paste', event => {
    if (!module || idOf(event.target) === undefined || !event.clipboardData)
      return;
    event.preventDefault();
    event.stopPropagation();
    const text = event.clipboardData.getData('text/plain');
    if (text)
      module.qubraAccessType(text, 0);
  }, true);

  // The page's focus moved to an element by a screen reader, the browser's
  // Tab into the page, or a touch: the program's focus follows.
  layer.addEventListener('focusin', event => {
    const id = idOf(event.target);
    if (fromProgram || !module || id === undefined)
      return;
    setFocused(elements.get(id));
    module.qubraAccessFocus(id);
  });
  // A screen reader's activation of an element (the mouse never reaches
  // the layer). Heard on the document: a listener on the layer would make
  // a browser offer every element as one to click.
  document.addEventListener('click', event => {
    if (!layer.contains(event.target))
      return;
    const box = event.target.closest && event.target.closest('.qubra-close');
    if (box && module) {
      event.preventDefault();
      module.qubraAccessClose(box.qubraClose);
      return;
    }
    const id = idOf(event.target);
    if (!module || id === undefined)
      return;
    event.preventDefault();
    module.qubraAccessActivate(id);
  });

  window.qubraAccess = {
    attach(m) { module = m; },
    update,
    focus,
    say,
    // For tests: the element of a control by its object name.
    element(name) { return layer.querySelector(`[data-name="${name}"]`); },
  };
})();
