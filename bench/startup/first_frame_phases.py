#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The main thread's processor time up to the first painted screen, by phase, from the profiles of
# first_frame_profile.sh. Each sample is given the phase of the innermost frame of its call chain
# that names one (the rules below, first match wins); a sample whose chain names none (the
# kernel's part of a system call, an allocator leaf whose callers were not unwound) takes the
# phase of the nearest sample in time that does, within 3 ms. Loading and relocation is split by
# time: before the start frame (the runner, Qt, the platform plug-in), between it and the first
# sample in the library's own code (the application library and its dependencies), and after it
# (the key store's and image plug-ins' libraries).
#     perf script -i <run>.perf -F comm,tid,time,ip,sym,dso > <run>.script   (for each run)
#     bench/startup/first_frame_phases.py morvane|bare_window <run>.script...
import bisect
import collections
import sys

def load(fn):
    out=[];cur=None
    for line in open(fn):
        if not line.strip():
            if cur: out.append(cur); cur=None
            continue
        if line[0] not in '\t ':
            p=line.split(); 
            # comm may have spaces: tid is first all-digit token
            i=next(k for k,x in enumerate(p) if x.isdigit())
            cur={'comm':' '.join(p[:i]),'tid':p[i],'t':float(p[i+1].rstrip(':')),'st':[]}
        elif cur is not None:
            s=line.strip().split(None,1); cur['st'].append(s[1] if len(s)>1 else s[0])
    if cur: out.append(cur)
    return out


RULES=[
 ('static initialisers', ['call_init','_dl_init']),
 ('loading, relocation', ['_dl_map_object','_dl_relocate_object','do_lookup_x','dl_open_worker','_dl_lookup_symbol','dl_main','_dl_start','_dl_sysdep','check_match','_dl_catch','dl_new_hash','_dl_fixup','_dl_runtime_resolve','ld-linux','_dl_']),
 ('Qt plug-ins: searching, metadata', ['QFactoryLoader','QPluginLoader','QLibraryPrivate::updatePluginState','qt_get_metadata','QPluginParsedMetaData']),
 ('fonts: fontconfig, shaping, glyphs', ['libfontconfig','libfreetype','QFontDatabase','QFontEngine','QFreetype','libharfbuzz','QTextEngine','QFontMetrics','QFont::','QTextLayout','QFontconfigDatabase','QFontCache']),
 ('style sheets', ['QStyleSheetStyle','QCss','QRenderRule','setStyleSheet','StyleSheet']),
 ('store: the box key (credential store)', ['QKeychain','libsecret','libgcrypt','libqt6keychain','KeyStore','libgio','libgobject','libglib']),
 ('store: boxes', ['DBUtil','SealedBox','BoxFile','sqlite3','RowSealer','DeferredBox','Database::','libcrypto']),
 ('painting', ['QWidgetRepaintManager','paintEvent','QPainter','QRasterPaintEngine','drawControl','drawPrimitive','qt_blend','QXcbBackingStore','QImage::fill','comp_func','fetchTransformed','QRasterizer','QPaintEngineEx','QPaintEngine']),
 ('images and icons', ['QImageReader','QIcon','QSvg','libpng','QPixmap','QImage','libjpeg','QPngHandler','QRasterPlatformPixmap','Icons::','countryFlag']),
 ('layout and polish', ['QLayout','ensurePolished','polish','sizeHint','minimumSizeHint','setGeometry','QBoxLayout','QGridLayout','QWidget::setVisible','QWidgetPrivate::show','adjustSize','QStyle']),
 ('multimedia', ['libQt6Multimedia','libpulse','QMediaPlayer','QSoundEffect','QAudio']),
 ('web engine', ['libQt6WebEngine']),
 ('first screen: building', ['AppRoot','Wiring::','ScreenRegistry','Router','Navigator::','RouterView','LoginBoxPage','LoginFormPage','FeatureCarousel','Launch::','SysCaption','CountryCodePicker','QWidget::QWidget','QLabel','QPushButton','QLineEdit','QComboBox','Record::Registry','RecordTypes']),
 ('native library, folders, log', ['NativeLib','morvane_native','Tools::','Deployment','logger','Logger','spdlog','initHelpers','Platform::','startUp']),
 ('Qt start: application, platform, X connection', ['QApplication::QApplication','QGuiApplicationPrivate','QXcbIntegration','QXcbConnection','createPlatformIntegration','QCoreApplicationPrivate::init','QXcbScreen','xkb','GuardedApplication']),
 ('runner: start frame window', ['showStartFrame','MainWindow','registerGeneratedPlugins','StartFrameNote']),
 ('exit (after the frame)', ['__run_exit_handlers','exit (']),
 ('event loop, other (unresolved below it)', ['QCoreApplication::exec','QEventLoop','processEvents','QEventDispatcher']),
]
def cat(st):
    for f in st:
        for name,pats in RULES:
            if any(p in f for p in pats):
                if name=='static initialisers':
                    j=' | '.join(st)
                    return 'static initialisers (app library and its dependencies)' if ('QLibrary' in j or 'dlopen' in j) else "static initialisers (runner's libraries)"
                if name=='loading, relocation':
                    j=' | '.join(st)
                    if 'QLibrary::load' in j or 'QLibraryPrivate::load' in j: return 'app library: loading, relocation'
                    return 'runner and Qt libraries: loading, relocation (exec)'
                return name
    return 'other: ' + (st[0][:60] if st else '(no frames)')


HZ = 4000.0  # the sampling frequency of first_frame_profile.sh


def phases(fn, program):
    samples = [s for s in load(fn) if not s['comm'].startswith('first_frame')]
    # The main thread is the program's first; a thread it starts under the same name (the runner's
    # loader of the application library) counts with the other threads.
    first = next(s['tid'] for s in samples if s['comm'] == program)
    main = [s for s in samples if s['comm'] == program and s['tid'] == first]
    t0 = main[0]['t']
    for s in samples:
        s['ms'] = (s['t'] - t0) * 1000
        s['k'] = cat(s['st'])
    unnamed = lambda k: k.startswith('other: ') or k.startswith('event loop')
    named = [(s['ms'], s['k']) for s in main if not unnamed(s['k'])]
    times = [t for t, _ in named]
    for s in main:
        if unnamed(s['k']):
            i = bisect.bisect_left(times, s['ms'])
            near = [named[j] for j in (i - 1, i) if 0 <= j < len(named) and abs(named[j][0] - s['ms']) <= 3]
            if near:
                s['k'] = min(near, key=lambda n: abs(n[0] - s['ms']))[1]
    # The library's own start: its first sample in code of the library that is not the loader's.
    app_start = min([s['ms'] for s in main
                     if any('libmorvane_app.so' in f for f in s['st'])
                     and 'loading, relocation' not in s['k'] and not s['k'].startswith('static initialisers')]
                    or [1e9])
    frame = max([s['ms'] for s in main if s['k'] == 'runner: start frame window'] or [0])
    counts = collections.Counter()
    for s in main:
        k = s['k']
        if 'loading, relocation' in k:
            if max(frame, 45) < s['ms'] < app_start:
                k = 'app library and its dependencies: loading, relocation'
            elif s['ms'] >= app_start:
                k = 'later loads (key store, image plug-ins)'
            else:
                k = 'runner, Qt and the platform plug-in: loading, relocation'
        elif k.startswith('static initialisers') and max(frame, 45) < s['ms'] < app_start:
            k = 'static initialisers (app library and its dependencies)'
        elif unnamed(k):
            k = 'unattributed'
        counts[k] += 1
    others = sum(1 for s in samples if s['tid'] != first)
    return counts, len(main), others, main[-1]['ms']


def main():
    program, files = sys.argv[1], sys.argv[2:]
    runs = [phases(f, program) for f in files]
    keys = set().union(*(r[0] for r in runs))
    total = sum(r[1] for r in runs)
    print('main thread, processor ms: minimum over the runs, each run, share of all runs')
    for k in sorted(keys, key=lambda k: -min(r[0].get(k, 0) for r in runs)):
        v = [r[0].get(k, 0) / HZ * 1000 for r in runs]
        print(f"  {min(v):6.1f}  {' '.join(f'{x:6.1f}' for x in v)}  {100 * sum(r[0].get(k, 0) for r in runs) / total:5.1f}%  {k}")
    print(f"  total   {' '.join(f'{r[1] / HZ * 1000:6.1f}' for r in runs)}")
    print(f"  other threads  {' '.join(f'{r[2] / HZ * 1000:6.1f}' for r in runs)}")
    print(f"  last sample at {' '.join(f'{r[3]:6.1f}' for r in runs)} ms")


if __name__ == '__main__':
    main()
