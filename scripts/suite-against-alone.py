#!/usr/bin/env python3
"""Each test's time in the whole suite against the same test alone, under the same load.

    suite-against-alone.py BUILD [--rounds 3] [--jobs 4] [--load N] [--alone serial|each]
                           [-R REGEX] [--out FOLDER]

Runs the tests of the build folder BUILD (through CTest) in rounds, each round once alone and
once as the whole suite (`ctest -j JOBS`), the order turned round every round, while N busy
processes of its own keep the machine loaded (default: one for each processor; the machine's
other load comes on top and is shown). "Alone" is either every test one after the other in
one CTest run (`ctest -j 1`: nothing else runs beside it; the default) or every test in a
CTest run of its own (`ctest -I N,N`: also a fresh Wine session and nothing before it; slow,
best with -R). Then it prints per test the times alone and in the suite (min/median/max, as
CTest measured them) and the tests whose median in the suite is more than 1.5 times that
alone. The CTest outputs stay in FOLDER, each with CTest's log and the Wine sessions' logs of
their programs (runs.log, see cmake/wine-run.sh).
"""
import argparse
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

# "Test #N: NAME ...... Passed 0.12 sec"; a failure's reason may run onto the next line.
RESULT = re.compile(r'Test\s+#(\d+): (.+?) \.+\s*\**(\w+)(?:[^\n]*?|[^\n]*\n[^\n]*?)\s([\d.]+) sec')
# CTest gives hundredths of a second: below that a ratio says nothing.
RESOLUTION = 0.02
LIMIT = 1.5


def results(path):
    """Number -> (name, status, seconds) of every test in a CTest output."""
    with open(path, errors='replace') as output:
        text = output.read()
    return {int(m.group(1)): (m.group(2), m.group(3), float(m.group(4)))
            for m in RESULT.finditer(text)}


def load():
    return '%.1f %.1f %.1f' % os.getloadavg()


class Runner:
    def __init__(self, arguments):
        self.build = arguments.build
        self.selection = ['-R', arguments.regex] if arguments.regex else []
        self.out = arguments.out
        self.log = open(os.path.join(self.out, 'load.txt'), 'a')

    def ctest(self, name, *options):
        """One CTest run into FOLDER/NAME.txt; its results."""
        path = os.path.join(self.out, name + '.txt')
        before = load()
        begin = time.monotonic()
        with open(path, 'w') as output:
            subprocess.run(['ctest', '--test-dir', self.build, *options, *self.selection],
                           stdout=output, stderr=subprocess.STDOUT, check=False)
        line = '%s: %.1f s, load before %s, after %s' % (name, time.monotonic() - begin, before,
                                                          load())
        # What a failure leaves to look at: CTest's log, and the Wine sessions' logs of runs.
        for log in ['Testing/Temporary/LastTest.log'] + glob.glob(
                os.path.join(self.build, 'wine*', 'runs.log')):
            source = os.path.join(self.build, log)
            if os.path.exists(source):
                shutil.copy(source, os.path.join(
                    self.out, '%s-%s-%s' % (name, os.path.basename(os.path.dirname(source)),
                                            os.path.basename(source))))
        print(line, flush=True)
        self.log.write(line + '\n')
        self.log.flush()
        return results(path)

    def numbers(self):
        listing = subprocess.run(['ctest', '--test-dir', self.build, '-N', *self.selection],
                                 capture_output=True, text=True, check=True).stdout
        return [int(n) for n in re.findall(r'Test\s+#(\d+):', listing)]

    def alone(self, mode, round_number, numbers):
        if mode == 'serial':
            return self.ctest('alone-%d' % round_number, '-j', '1')
        found = {}
        for number in numbers:
            found.update({n: r for n, r in
                          self.ctest('alone-%d-%d' % (round_number, number), '-I',
                                     '%d,%d' % (number, number)).items() if n == number})
        return found


def busy(count):
    """COUNT processes that spin until they are ended."""
    return [subprocess.Popen([sys.executable, '-c', 'while True: pass']) for _ in range(count)]


def spread(times):
    return min(times), statistics.median(times), max(times)


def report(alone_runs, suite_runs):
    for kind, runs in (('alone', alone_runs), ('suite', suite_runs)):
        for i, run in enumerate(runs, 1):
            bad = ['%s (%s)' % (name, status) for name, status, _ in run.values()
                   if status not in ('Passed', 'Skipped')]
            print('%s run %d: %d tests, not passed: %s' % (kind, i, len(run),
                                                           ', '.join(bad) or 'none'))
    rows = []
    for number in sorted(set.intersection(*(set(r) for r in alone_runs + suite_runs))):
        name = suite_runs[0][number][0]
        alone = spread([r[number][2] for r in alone_runs])
        suite = spread([r[number][2] for r in suite_runs])
        ratio = suite[1] / alone[1] if alone[1] > 0 else float('inf')
        over = ratio > LIMIT and suite[1] - alone[1] > RESOLUTION
        rows.append((name, alone, suite, ratio, over))

    print('\n%-64s %20s %20s %6s' % ('test', 'alone min/med/max', 'suite min/med/max', 'ratio'))
    for name, alone, suite, ratio, over in rows:
        print('%-64s %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f%s' %
              ((name[:64],) + alone + suite + (ratio, ' *' if over else '')))

    print('\nRatio: median in the suite / median alone; * above %.1fx (by more than %.2f s).' %
          (LIMIT, RESOLUTION))
    for label, pick in (('win32.*', lambda n: n.startswith('win32.')),
                        ('the others', lambda n: not n.startswith('win32.')),
                        ('all', lambda n: True)):
        group = [r for r in rows if pick(r[0])]
        if not group:
            continue
        alone_sum = sum(r[1][1] for r in group)
        suite_sum = sum(r[2][1] for r in group)
        print('%-10s %3d tests, %3d above, median ratio %.2f, sum of medians alone %.1f s, '
              'in the suite %.1f s (%.2fx)' %
              (label, len(group), sum(r[4] for r in group),
               statistics.median(r[3] for r in group), alone_sum, suite_sum,
               suite_sum / alone_sum if alone_sum else float('inf')))
    over = [r for r in rows if r[4]]
    if over:
        print('\nAbove %.1fx:' % LIMIT)
        for name, alone, suite, ratio, _ in sorted(over, key=lambda r: -r[3]):
            print('  %s: alone %.2f/%.2f/%.2f s, suite %.2f/%.2f/%.2f s, %.2fx' %
                  ((name,) + alone + suite + (ratio,)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('build')
    parser.add_argument('--rounds', type=int, default=3)
    parser.add_argument('--jobs', type=int, default=4)
    parser.add_argument('--load', type=int, default=os.cpu_count())
    parser.add_argument('--alone', choices=('serial', 'each'), default='serial')
    parser.add_argument('-R', dest='regex')
    parser.add_argument('--out', default='suite-against-alone')
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    runner = Runner(arguments)
    numbers = runner.numbers() if arguments.alone == 'each' else []

    spinning = busy(arguments.load)
    print('%d busy processes; load %s' % (arguments.load, load()), flush=True)
    alone_runs, suite_runs = [], []
    try:
        time.sleep(5)  # the load average catches up
        for round_number in range(1, arguments.rounds + 1):
            steps = [lambda: alone_runs.append(runner.alone(arguments.alone, round_number,
                                                            numbers)),
                     lambda: suite_runs.append(runner.ctest('suite-%d' % round_number, '-j',
                                                            str(arguments.jobs)))]
            for step in steps if round_number % 2 else reversed(steps):
                step()
    finally:
        for process in spinning:
            process.kill()
    report(alone_runs, suite_runs)


if __name__ == '__main__':
    main()
