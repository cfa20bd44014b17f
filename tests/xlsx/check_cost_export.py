#!/usr/bin/python3
"""Works the cost table out again by hand, with openpyxl, from the exported workbooks.

check_cost_export.py REGISTER COSTS BRAND...

REGISTER is the register's export (タイヤ管理_<date>.xlsx), COSTS the cost export of the same register
(銘柄別コスト_<date>.xlsx). For each BRAND the finished tires' figures are computed from the register
alone, as one would in a spreadsheet: its disposed tires, each priced by its purchase amount (else its
next unit price) and run as far as its newest replacement record says. A tire whose newest record
has no distance takes the distance the cost export's detail gives from its installation history,
which the register does not hold. Every group's figures are then checked against the sums of its
detail rows. Prints one line per brand checked; exits 1 on any difference.
"""
import math
import sys
from collections import defaultdict

import openpyxl

KINDS = {"summer": "夏用", "winter": "冬用", "other": "その他"}
GROUP_HEADERS = ["銘柄", "サイズ", "種類", "本数", "走行距離合計km", "金額合計", "平均走行距離km", "平均単価",
                 "1,000kmあたりコスト", "次回予定単価の本数", "予測本数", "予測の走行距離合計km", "予測の金額合計",
                 "予測1,000kmあたりコスト", "距離不明で除外", "金額不明で除外", "備考"]
DETAIL_HEADERS = ["タイヤ番号", "銘柄", "サイズ", "種類", "区分", "走行距離km", "距離の根拠", "単価", "単価の根拠",
                  "除外理由"]
MINIMUM_TIRES = 3

failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def whole(value):
    # Half away from zero, as the program rounds; every figure here is positive.
    return math.floor(value + 0.5)


def rows_of(sheet, headers):
    found = [cell.value for cell in sheet[1]]
    expect(found == headers, f"{sheet.title}: headers {found}")
    return [dict(zip(headers, row)) for row in sheet.iter_rows(min_row=2, values_only=True)]


class Tally:
    def __init__(self):
        self.tires = 0
        self.distance = 0
        self.price = 0
        self.next_unit_prices = 0
        self.no_distance = 0
        self.no_price = 0

    def add(self, distance, price, by_next_unit_price):
        if distance is None:
            self.no_distance += 1
        elif price is None:
            self.no_price += 1
        else:
            self.tires += 1
            self.distance += distance
            self.price += price
            self.next_unit_prices += by_next_unit_price

    def averages(self):
        if self.tires == 0:
            return None, None
        return whole(self.distance / self.tires), whole(self.price / self.tires)

    def cost(self):
        return whole(self.price * 1000 / self.distance) if self.distance > 0 else None


def check_group(row, tally, prefix, where):
    names = {"": ["本数", "走行距離合計km", "金額合計", "1,000kmあたりコスト"],
             "予測": ["予測本数", "予測の走行距離合計km", "予測の金額合計", "予測1,000kmあたりコスト"]}[prefix]
    for name, value in zip(names, [tally.tires, tally.distance, tally.price, tally.cost()]):
        expect(row[name] == value, f"{where} {name}: the export says {row[name]!r}, by hand {value!r}")


def newest_distances(register):
    """The distance of each tire's newest replacement record; of one date the last one in the sheet."""
    newest = {}
    for record in rows_of(register["交換実績"], ["タイヤ番号", "交換日", "交換理由", "実績距離km", "計画距離km",
                                                "差km", "メモ"]):
        number, date = record["タイヤ番号"], record["交換日"]
        if number not in newest or date >= newest[number][0]:
            newest[number] = (date, record["実績距離km"])
    return {number: distance for number, (date, distance) in newest.items()}


def by_hand(register, detail, brands):
    """Each (brand, size, kind) group of the named brands, worked out from the register."""
    records = newest_distances(register)
    history = {row["タイヤ番号"]: row for row in detail if row["距離の根拠"] == "取付履歴"}
    groups = defaultdict(Tally)
    for tire in rows_of(register["タイヤ管理一覧"], ["タイヤ番号", "メーカー・銘柄", "サイズ", "種別", "状態",
                                                   "購入日", "購入実績金額", "次回予定単価", "交換目安km",
                                                   "開始時累計km", "管理開始時の溝mm", "交換基準の溝mm"]):
        brand = tire["メーカー・銘柄"] or "銘柄未入力"
        if brand not in brands or tire["状態"] != "disposed":
            continue
        number = tire["タイヤ番号"]
        distance = records.get(number)
        if distance is None and tire["開始時累計km"] is not None:
            distance = history[number]["走行距離km"] if number in history else None
            expect(number in history, f"{number}: no distance from its history in the detail")
        price = tire["購入実績金額"] if tire["購入実績金額"] is not None else tire["次回予定単価"]
        key = (brand, tire["サイズ"] or "サイズ未入力", KINDS[tire["種別"]])
        groups[key].add(distance, price, tire["購入実績金額"] is None and price is not None)
    return groups


def from_detail(detail):
    """Each group's finished and projected tallies, summed from the detail sheet."""
    groups = defaultdict(lambda: (Tally(), Tally()))
    for row in detail:
        tally = groups[(row["銘柄"], row["サイズ"], row["種類"])][0 if row["区分"] == "実績" else 1]
        reason = row["除外理由"]
        tally.add(None if reason == "距離不明" else row["走行距離km"], None if reason == "金額不明" else row["単価"],
                  row["単価の根拠"] == "次回予定単価")
    return groups


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__)
    register = openpyxl.load_workbook(arguments[0], read_only=True)
    costs = openpyxl.load_workbook(arguments[1], read_only=True)
    brands = set(arguments[2:])
    expect(costs.sheetnames == ["銘柄別コスト", "明細"], f"sheets {costs.sheetnames}")
    table = rows_of(costs["銘柄別コスト"], GROUP_HEADERS)
    detail = rows_of(costs["明細"], DETAIL_HEADERS)
    exported = {(row["銘柄"], row["サイズ"], row["種類"]): row for row in table}

    for key, tally in sorted(by_hand(register, detail, brands).items()):
        where = "・".join(key)
        row = exported.get(key)
        expect(row is not None, f"{where}: not in the cost export")
        if row is None:
            continue
        check_group(row, tally, "", where)
        average_distance, average_price = tally.averages()
        expect(row["平均走行距離km"] == average_distance, f"{where} 平均走行距離km: {row['平均走行距離km']!r}")
        expect(row["平均単価"] == average_price, f"{where} 平均単価: {row['平均単価']!r}")
        expect(row["次回予定単価の本数"] == tally.next_unit_prices, f"{where} 次回予定単価の本数")
        expect(row["距離不明で除外"] == tally.no_distance, f"{where} 距離不明で除外")
        expect(row["金額不明で除外"] == tally.no_price, f"{where} 金額不明で除外")
        print(f"{where}: {tally.tires}本, {tally.distance:,}km, {tally.price:,}円 -> "
              f"{tally.cost()}円/1,000km (export {row['1,000kmあたりコスト']}円)")
    for brand in brands:
        expect(any(key[0] == brand for key in exported), f"{brand}: not in the cost export")

    for key, (finished, running) in from_detail(detail).items():
        row = exported.get(key)
        where = "・".join(key)
        expect(row is not None, f"{where}: detail rows without a group")
        if row is None:
            continue
        check_group(row, finished, "", where)
        check_group(row, running, "予測", where)
        headline = finished if finished.cost() is not None else running
        reference = headline.cost() is not None and headline.tires < MINIMUM_TIRES
        expect((row["備考"] == "参考") == reference, f"{where} 備考: {row['備考']!r}")
    expect(len(table) == len(from_detail(detail)), "groups without detail rows")
    # Cheapest first by the figure each group is ranked by, groups without one last.
    ranks = [row["1,000kmあたりコスト"] if row["1,000kmあたりコスト"] is not None else row["予測1,000kmあたりコスト"]
             for row in table]
    shown = [rank for rank in ranks if rank is not None]
    expect(shown == sorted(shown) and ranks[:len(shown)] == shown, f"order {ranks}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
