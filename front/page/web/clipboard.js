// The clipboard facility's JavaScript (see clipboard.cpp): the copy command
// over a hidden text area. Any failure answers false; nothing is thrown
// into C++.
mergeInto(LibraryManager.library, {
  page_copy_through_text_area: function (text) {
    var area = null;
    var focused = document.activeElement;
    try {
      if (!document.body || typeof document.execCommand !== 'function') return 0;
      area = document.createElement('textarea');
      area.value = UTF8ToString(text);
      area.setAttribute('readonly', '');
      area.setAttribute('aria-hidden', 'true');
      area.style.position = 'fixed';
      area.style.left = '-9999px';
      area.style.top = '0';
      document.body.appendChild(area);
      area.select();
      area.setSelectionRange(0, area.value.length);
      return document.execCommand('copy') ? 1 : 0;
    } catch (e) {
      return 0;
    } finally {
      if (area) area.remove();
      if (focused && typeof focused.focus === 'function') {
        try { focused.focus({ preventScroll: true }); } catch (e) {}
      }
    }
  },
});
