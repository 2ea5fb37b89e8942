// Runs in the program's own script world of every page (page scripts cannot see it), once a document (see
// HtmlView). On the program's own pages it reports element events by the path from the event's target up to
// the document, keeps the program's copy of the exchanged values current and writes the program's values into
// the page.
(function () {
    'use strict';
    var ownPage = location.protocol === '%SCHEME%:';
    var bindings = [];      // [{id, kind}] the values the program exchanges
    var appliedWrite = 0;   // number of the last program write applied to this document
    var bridge = null;
    var waiting = [];
    var typed = false;      // the learner has typed into this document

    function send(call) {
        if (bridge)
            call(bridge);
        else
            waiting.push(call);
    }

    function setScrollStyle(flat) {
        var style = document.getElementById('__pelorin_scroll');
        if (!style) {
            style = document.createElement('style');
            style.id = '__pelorin_scroll';
            (document.head || document.documentElement).appendChild(style);
        }
        style.textContent = flat
            ? '::-webkit-scrollbar{width:12px;height:12px;background:#f0f0f0}' +
              '::-webkit-scrollbar-thumb{background:#c4c4c4;border:none}' +
              '::-webkit-scrollbar-thumb:hover{background:#a8a8a8}' +
              '::-webkit-scrollbar-button{display:none}'
            : '::-webkit-scrollbar{display:none}';
    }

    function radios(name) {
        return Array.prototype.filter.call(document.getElementsByName(name), function (e) {
            return e.type === 'radio';
        });
    }

    // The value of one binding as text, or null when the page has no such element.
    function read(binding) {
        if (binding.kind === 'r') {
            var group = radios(binding.id);
            if (!group.length)
                return null;
            var chosen = group.filter(function (e) { return e.checked; })[0];
            return chosen ? chosen.value : '';
        }
        var element = document.getElementById(binding.id);
        if (!element)
            return null;
        if (binding.kind === 'c')
            return element.checked ? '1' : '0';
        if (binding.kind === 't')
            return element.innerText;
        return element.value === undefined ? null : String(element.value);
    }

    function write(binding, text) {
        if (binding.kind === 'r') {
            radios(binding.id).forEach(function (e) { e.checked = e.value === text; });
            return;
        }
        var element = document.getElementById(binding.id);
        if (!element)
            return;
        if (binding.kind === 'c')
            element.checked = text === '1';
        else if (binding.kind === 't')
            element.innerText = text;
        else if (element.value !== undefined)
            element.value = text;
    }

    function snapshot() {
        var values = {};
        bindings.forEach(function (b) {
            var text = read(b);
            if (text !== null)
                values[b.kind + ':' + b.id] = text;
        });
        return values;
    }

    function pathOf(target) {
        var path = [];
        for (var e = target; e && e.nodeType === 1; e = e.parentElement)
            path.push([e.getAttribute('id') || '', e.getAttribute('class') || '']);
        return path;
    }

    // Called by the program: its values to write, the bindings, the write number reached, the scroll style.
    window.__pelorinApply = function (message) {
        if (message.flat !== undefined) {
            if (document.readyState === 'loading')
                document.addEventListener('DOMContentLoaded', function () { setScrollStyle(message.flat); });
            else
                setScrollStyle(message.flat);
        }
        if (!ownPage)
            return;
        if (message.bindings)
            bindings = message.bindings;
        (message.writes || []).forEach(function (w) { write(w, w.text); });
        if (message.upTo > appliedWrite)
            appliedWrite = message.upTo;
    };

    if (!ownPage)
        return;

    function indexPath(element) {
        var path = [];
        for (var e = element; e !== document.documentElement; e = e.parentElement)
            path.unshift(Array.prototype.indexOf.call(e.parentElement.children, e));
        return path;
    }

    // A hidden page is let go (see HtmlView) only when nothing the learner typed would go with it; where
    // the page and its boxes are scrolled goes back into the same page loaded again.
    window.__pelorinScrolledSpots = function () {
        if (typed)
            return null;
        var spots = [];
        Array.prototype.forEach.call(document.querySelectorAll('*'), function (e) {
            if (e.scrollTop || e.scrollLeft)
                spots.push([indexPath(e), e.scrollLeft, e.scrollTop]);
        });
        return spots;
    };
    // A page may keep part of itself out of its first frame (a long list's later rows, in a style element of
    // class pelorin-later that it takes away itself, a frame at a time): scrolled back, the page is whole
    // first, or a spot below what is shown so far would be cut to the shown part's end.
    window.__pelorinScrollTo = function (spots) {
        Array.prototype.forEach.call(document.querySelectorAll('style.pelorin-later'), function (e) { e.remove(); });
        spots.forEach(function (spot) {
            var e = document.documentElement;
            spot[0].forEach(function (i) { e = e && e.children[i]; });
            if (e) {
                e.scrollLeft = spot[1];
                e.scrollTop = spot[2];
            }
        });
    };

    // The engine answers on the page's transport whichever document is in the page by then: a reply to a
    // call the document before made would reach this one and run a callback it never gave. The calls of
    // this document carry its own mark in their numbers, and only replies with that mark get through.
    function documentTransport(shared) {
        var mark = Date.now().toString(36) + Math.random().toString(36).slice(2) + ':';
        var transport = {
            send: function (data) {
                var message = JSON.parse(data);
                if (message.id !== undefined)
                    message.id = mark + message.id;
                shared.send(JSON.stringify(message));
            },
            onmessage: null
        };
        shared.onmessage = function (event) {
            var message = typeof event.data === 'string' ? JSON.parse(event.data) : event.data;
            if (message.id !== undefined) {
                if (typeof message.id !== 'string' || message.id.indexOf(mark) !== 0)
                    return;
                message.id = Number(message.id.slice(mark.length));
            }
            if (transport.onmessage)
                transport.onmessage({ data: message });
        };
        return transport;
    }

    new QWebChannel(documentTransport(qt.webChannelTransport), function (channel) {
        bridge = channel.objects.pelorinBridge;
        waiting.forEach(function (call) { call(bridge); });
        waiting = [];
    });

    // Called by the program as a load ends: the page tells it once it stands drawn, two frames on (the first
    // frame's callbacks run before that frame is painted), and only then does the view let clicks reach it.
    window.__pelorinAfterPaint = function (load) {
        requestAnimationFrame(function () {
            requestAnimationFrame(function () { send(function (b) { b.framePainted(load); }); });
        });
    };

    // Listened to on the window in the bubbling phase, so the page's own handlers (which may set values the
    // program then reads) have run when the values are taken. Only the learner's own clicks and changes are
    // commands: a page script calling click() or dispatching events must not press the program's buttons.
    // Value changes a script makes are still taken (a list row's click fills the position box that way).
    ['click', 'change'].forEach(function (name) {
        window.addEventListener(name, function (event) {
            if (!event.isTrusted)
                return;
            var path = pathOf(event.target);
            var values = snapshot();
            var upTo = appliedWrite;
            send(function (b) { b.elementEvent(name, path, upTo, values); });
        }, false);
    });
    window.addEventListener('input', function (event) {
        if (event.isTrusted)
            typed = true;
        var values = snapshot();
        var upTo = appliedWrite;
        send(function (b) { b.valuesChanged(upTo, values); });
    }, true);
    window.addEventListener('contextmenu', function (event) { event.preventDefault(); }, true);
})();
