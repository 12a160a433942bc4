// The locale facility's JavaScript (see locale.cpp). Intl throws for a
// malformed tag; these functions catch that here and answer null, so
// nothing is thrown into C++. Answers cross as embind handles.
mergeInto(LibraryManager.library, {
  // One rules object per locale and kind, kept for the life of the page
  // (null for a locale Intl does not know).
  $pagePluralRules: {},

  page_plural_category__deps: ['$Emval', '$pagePluralRules'],
  page_plural_category: function (locale, n, ordinal) {
    var answer = null;
    try {
      var tag = UTF8ToString(locale);
      var key = (ordinal ? 'o:' : 'c:') + tag;
      if (!(key in pagePluralRules)) {
        pagePluralRules[key] = Intl.PluralRules.supportedLocalesOf([tag]).length ?
            new Intl.PluralRules(tag, { type: ordinal ? 'ordinal' : 'cardinal' }) : null;
      }
      var rules = pagePluralRules[key];
      if (rules) answer = rules.select(n);
    } catch (e) {
      answer = null;
    }
    return Emval.toHandle(answer);
  },

  page_language_display_name__deps: ['$Emval'],
  page_language_display_name: function (tag, locale) {
    var answer = null;
    try {
      var s = new Intl.DisplayNames([UTF8ToString(locale)], { type: 'language', fallback: 'none' })
          .of(UTF8ToString(tag));
      if (typeof s === 'string') answer = s;
    } catch (e) {
      answer = null;
    }
    return Emval.toHandle(answer);
  },

  // Intl.RelativeTimeFormat with numeric "auto"; English for a tag Intl
  // refuses.
  page_relative_time__deps: ['$Emval'],
  page_relative_time: function (locale, value, unit) {
    var u = UTF8ToString(unit);
    var answer = null;
    try {
      answer = new Intl.RelativeTimeFormat(UTF8ToString(locale), { numeric: 'auto' }).format(value, u);
    } catch (e) {
      try {
        answer = new Intl.RelativeTimeFormat('en', { numeric: 'auto' }).format(value, u);
      } catch (e2) {
        answer = null;
      }
    }
    return Emval.toHandle(answer);
  },

  page_long_date__deps: ['$Emval'],
  page_long_date: function (locale, epochMs) {
    var answer = null;
    var when = new Date(epochMs);
    try {
      answer = when.toLocaleDateString(UTF8ToString(locale), { dateStyle: 'long' });
    } catch (e) {
      try {
        answer = when.toLocaleDateString('en', { dateStyle: 'long' });
      } catch (e2) {
        answer = null;
      }
    }
    return Emval.toHandle(answer);
  },
});
