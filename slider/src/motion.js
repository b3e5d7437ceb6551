/*
 * Timing of one transition. A request for another slide cuts the running transition short:
 * pending waits resolve at once and running animations jump to their end.
 */

class TransitionToken {
  constructor() {
    this.cut = false;
    this.onCutHandlers = [];
  }

  onCut(fn) {
    this.onCutHandlers.push(fn);
  }

  cutShort() {
    if (this.cut) return;
    this.cut = true;
    for (const fn of this.onCutHandlers.splice(0)) fn();
  }

  // Resolves after ms milliseconds, or as soon as the transition is cut short after this call.
  wait(ms) {
    return new Promise((resolve) => {
      const id = window.setTimeout(resolve, ms);
      this.onCut(() => {
        window.clearTimeout(id);
        resolve();
      });
    });
  }

  // jQuery animation that resolves when done; a cut makes it finish at its end state at once.
  animate($el, props, duration, easing) {
    return new Promise((resolve) => {
      if (this.cut) {
        $el.css(props);
        resolve();
        return;
      }
      this.onCut(() => $el.stop(true, true));
      $el.animate(props, { duration, easing: knownEasing(easing), complete: resolve, queue: false });
    });
  }
}

// jQuery throws on an unknown easing name; an unknown name falls back to "swing".
function knownEasing(name) {
  return name && $.easing[name] ? name : 'swing';
}
