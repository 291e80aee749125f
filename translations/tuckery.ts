<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>AppWindow</name>
    <message>
        <source>Tuckery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, clash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruled out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, %3 room, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys move, Space marks a cross, Enter checks a guest in or out, Delete clears, Ctrl+Z undoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>MON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplainedHint</name>
    <message>
        <source>%1 fits only in %2, so no other guest can stay there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fit only in %2, so no other guest can stay there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s guest can only stay in %2, so no other guest can stay there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guests of %1 can only stay in %2, so no other guest can stay there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guest can&apos;t stay where they are: they share %1 with another guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guest can&apos;t stay where they are: they touch another guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guest can&apos;t stay where they are: the others can&apos;t all check in around them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is already checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has one free tile left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A guest here would leave %1 no free tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A guest on any of these tiles would leave %1 no free tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any other tile of %1 leads to a dead end within two guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A guest here leads to a dead end within two guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A guest on any of these tiles leads to a dead end within two guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cross can&apos;t stay where it is: a guest needs this tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 rooms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Frames</name>
    <message>
        <source>Plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bellhop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puddle boots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh linen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guests</name>
    <message>
        <source>Crumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miso</source>
        <extracomment>name of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head cook</source>
        <extracomment>role of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>she/her</source>
        <extracomment>pronouns of miso in data/guests.json
----------
pronouns of tansy in data/guests.json
----------
pronouns of pepper in data/guests.json
----------
pronouns of sorrel in data/guests.json
----------
pronouns of odette in data/guests.json
----------
pronouns of nutmeg in data/guests.json
----------
pronouns of hazel in data/guests.json
----------
pronouns of clementine in data/guests.json
----------
pronouns of fig in data/guests.json
----------
pronouns of mabel in data/guests.json
----------
pronouns of saffron in data/guests.json
----------
pronouns of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbo</source>
        <extracomment>variety of miso in data/guests.json
----------
variety of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ginger</source>
        <extracomment>coat of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the hotel kitchen in a floury apron and a tall paper hat. Believes every worry can be fixed with soup, and most of them can.</source>
        <extracomment>personality of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toasted sesame crackers</source>
        <extracomment>snack of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miso has cooked at the Tuckery since the day Crumb hung up the sign, and she still tastes every pot twice.</source>
        <extracomment>stories of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her paper hat is folded fresh each morning from yesterday&apos;s menu, so she always knows what she cooked last.</source>
        <extracomment>stories of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a year she cooks one secret supper for Crumb alone. Crumb pretends to be surprised every single time.</source>
        <extracomment>stories of miso in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biscuit</source>
        <extracomment>name of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeper</source>
        <extracomment>role of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>he/him</source>
        <extracomment>pronouns of biscuit in data/guests.json
----------
pronouns of clove in data/guests.json
----------
pronouns of ludo in data/guests.json
----------
pronouns of marlow in data/guests.json
----------
pronouns of quill in data/guests.json
----------
pronouns of bramble in data/guests.json
----------
pronouns of tibbs in data/guests.json
----------
pronouns of rolo in data/guests.json
----------
pronouns of drizzle in data/guests.json
----------
pronouns of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>variety of biscuit in data/guests.json
----------
variety of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fawn</source>
        <extracomment>coat of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidy to the tip of his tail, with a feather duster tucked in his belt like a sword. Hums while he makes beds and denies it when asked.</source>
        <extracomment>personality of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortbread crumbs</source>
        <extracomment>snack of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biscuit can fold a fitted sheet, which makes him a local legend and a little smug.</source>
        <extracomment>stories of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He names every feather duster he owns. The current one is Lady Fluffington, and she has seen things.</source>
        <extracomment>stories of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hum is a lullaby his grandmother sang. He hums it in the corridors so the guests sleep well.</source>
        <extracomment>stories of biscuit in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tansy</source>
        <extracomment>name of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bellhop</source>
        <extracomment>role of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooded</source>
        <extracomment>variety of tansy in data/guests.json
----------
variety of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>coat of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick, cheerful and always slightly out of breath. Wears a red pillbox cap with a gold band, tilted at a daring angle.</source>
        <extracomment>personality of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunflower seeds</source>
        <extracomment>snack of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tansy can carry three suitcases and a hatbox at once, as long as nobody asks her to carry a tune as well.</source>
        <extracomment>stories of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She keeps a list of every guest she has ever carried bags for. It is forty pages long and has doodles.</source>
        <extracomment>stories of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her dream is to run a hotel of her own one day. Crumb is secretly teaching her the accounts.</source>
        <extracomment>stories of tansy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oats</source>
        <extracomment>name of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linen keeper</source>
        <extracomment>role of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they/them</source>
        <extracomment>pronouns of oats in data/guests.json
----------
pronouns of dizzy in data/guests.json
----------
pronouns of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <extracomment>variety of oats in data/guests.json
----------
variety of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream</source>
        <extracomment>coat of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calm, soft-spoken and smells faintly of lavender. Always has a wooden clothes peg clipped to one ear, just in case.</source>
        <extracomment>personality of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porridge with honey</source>
        <extracomment>snack of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oats irons every pillowcase in the hotel and can tell by touch which room it came from.</source>
        <extracomment>stories of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clothes peg on their ear has been there so long that it has its own small fan club among the guests.</source>
        <extracomment>stories of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On windy days Oats hangs the sheets on the roof and reads the weather in how they flap. They are never wrong.</source>
        <extracomment>stories of oats in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clove</source>
        <extracomment>name of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handyrat</source>
        <extracomment>role of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rex</source>
        <extracomment>variety of clove in data/guests.json
----------
variety of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chocolate</source>
        <extracomment>coat of clove in data/guests.json
----------
coat of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixes squeaky doors, leaky taps and sulky boilers. His tool belt jingles when he walks, so nobody is ever surprised by Clove.</source>
        <extracomment>personality of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walnut halves</source>
        <extracomment>snack of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clove&apos;s curly whiskers are perfect for feeling draughts. He finds the gap under any door in seconds.</source>
        <extracomment>stories of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He built the hotel&apos;s little lift out of a biscuit tin and a very patient pulley. It still runs on Tuesdays.</source>
        <extracomment>stories of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jingle of his tool belt is on purpose: he once startled Miso into dropping a trifle, and he has never forgiven himself.</source>
        <extracomment>stories of clove in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepper</source>
        <extracomment>name of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map maker</source>
        <extracomment>role of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Husky</source>
        <extracomment>variety of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agouti</source>
        <extracomment>coat of pepper in data/guests.json
----------
coat of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curious, brisk and forever lost on purpose. Carries a leather map tube over one shoulder and a brass compass on a string.</source>
        <extracomment>personality of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dried apple rings</source>
        <extracomment>snack of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepper was the Tuckery&apos;s very first guest. She came in out of the rain to ask the way and stayed for three weeks.</source>
        <extracomment>stories of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her maps show the usual roads, and also where the best puddles are and which cats to avoid.</source>
        <extracomment>stories of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compass does not point north. It points back to the Tuckery, which is the only direction she ever needed.</source>
        <extracomment>stories of pepper in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ludo</source>
        <extracomment>name of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painter</source>
        <extracomment>role of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dalmatian</source>
        <extracomment>variety of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black-spotted white</source>
        <extracomment>coat of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreamy and easily delighted, in a floppy green beret and a smock spattered with every colour there is. Not all of the spots are his own.</source>
        <extracomment>personality of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blueberries</source>
        <extracomment>snack of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ludo paints the view from every room he stays in. He insists each window has its own weather.</source>
        <extracomment>stories of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests keep trying to wipe the paint off his coat. It is his coat. He is a Dalmatian.</source>
        <extracomment>stories of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His favourite painting is of the Tuckery&apos;s front door at night, lamp lit, door ajar. He will not sell it.</source>
        <extracomment>stories of ludo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marlow</source>
        <extracomment>name of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retired sea captain</source>
        <extracomment>role of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berkshire</source>
        <extracomment>variety of marlow in data/guests.json
----------
variety of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Blue</source>
        <extracomment>coat of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruff voice, soft heart. Wears a battered captain&apos;s cap and keeps a tiny brass telescope in his waistcoat for spotting the breakfast trolley.</source>
        <extracomment>personality of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship&apos;s biscuits</source>
        <extracomment>snack of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captain Marlow sailed a teacup-sized boat round every pond in the county, twice, and once by accident.</source>
        <extracomment>stories of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He asks for a room with a window facing the water. The Tuckery has no water view, so Oats fills a basin for him.</source>
        <extracomment>stories of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His telescope was a gift from his first mate, a gull called Doris. He still writes to her every spring.</source>
        <extracomment>stories of marlow in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrel</source>
        <extracomment>name of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botanist</source>
        <extracomment>role of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hairless</source>
        <extracomment>variety of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <extracomment>coat of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient and precise, with a wide straw sun hat to keep her nose from burning. There is always a fresh daisy tucked in the hatband.</source>
        <extracomment>personality of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pea shoots</source>
        <extracomment>snack of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrel has named eleven mosses. Three of them are named after her aunties.</source>
        <extracomment>stories of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She talks to the window-box geraniums every morning. They have never looked better, so nobody argues.</source>
        <extracomment>stories of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daisy in her hat comes from a seed her mother planted. She has grown a new one from it every year since.</source>
        <extracomment>stories of sorrel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dizzy</source>
        <extracomment>name of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz drummer</source>
        <extracomment>role of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siamese</source>
        <extracomment>variety of dizzy in data/guests.json
----------
variety of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seal point</source>
        <extracomment>coat of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taps a beat on everything: tables, teacups, other rats&apos; heads. Wears round dark sunglasses indoors and a pair of drumsticks behind one ear.</source>
        <extracomment>personality of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salted popcorn</source>
        <extracomment>snack of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dizzy plays in a band called The Whisker Brushes. They have one record, and it skips in the good bit.</source>
        <extracomment>stories of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sunglasses hide the fact that Dizzy falls asleep during slow ballads. Drummers have to rest somewhere.</source>
        <extracomment>stories of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late at night, when the hotel is quiet, Dizzy taps a soft beat on the banister so Crumb knows all is well.</source>
        <extracomment>stories of dizzy in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odette</source>
        <extracomment>name of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night porter</source>
        <extracomment>role of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himalayan</source>
        <extracomment>variety of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale cream with dark points</source>
        <extracomment>coat of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide awake when everyone else is not. Travels from inn to inn covering night shifts, with a ring of brass keys on her belt that never jingles.</source>
        <extracomment>personality of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm milk and a ginger snap</source>
        <extracomment>snack of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odette has worked the night desk in thirty inns. The Tuckery is the only one where the guests bring her snacks.</source>
        <extracomment>stories of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her keys do not jingle because she wraps each one in wool. Nobody has ever woken to the sound of Odette.</source>
        <extracomment>stories of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She has never seen a sunrise on purpose. Crumb keeps promising to wake her for one, and keeps letting her sleep.</source>
        <extracomment>stories of odette in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quill</source>
        <extracomment>name of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travelling poet</source>
        <extracomment>role of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velveteen</source>
        <extracomment>variety of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mink</source>
        <extracomment>coat of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaks in rhymes when nervous and in long sighs when not. Wraps himself in an enormous striped scarf in every season.</source>
        <extracomment>personality of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon drops</source>
        <extracomment>snack of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quill writes one poem for every hotel he stays in. The Tuckery&apos;s is still not finished. It is very long.</source>
        <extracomment>stories of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scarf was knitted by an admirer who is still knitting it. Another metre arrives by post every month.</source>
        <extracomment>stories of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His best poem is only four words long. He wrote it on the back of a Tuckery bill, and Crumb framed it.</source>
        <extracomment>stories of quill in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutmeg</source>
        <extracomment>name of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheese inspector</source>
        <extracomment>role of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manx</source>
        <extracomment>variety of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <extracomment>coat of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serious about cheese and about nothing else. Peers at every plate through a gold-rimmed monocle and takes notes in a tiny book.</source>
        <extracomment>personality of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aged cheddar, strictly for work</source>
        <extracomment>snack of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutmeg has inspected cheese in nine countries. She has no tail, which she says keeps it out of the fondue.</source>
        <extracomment>stories of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her notebook gives Miso&apos;s cheese scones five stars. It is the only entry with a drawing of a heart.</source>
        <extracomment>stories of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monocle has no glass in it. She just likes the way it makes the cheese take her seriously.</source>
        <extracomment>stories of nutmeg in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bramble</source>
        <extracomment>name of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiking guide</source>
        <extracomment>role of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bristle</source>
        <extracomment>variety of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearty, weatherproof and very keen on stretching. Never without his knobbly walking stick and a red bandana knotted round his neck.</source>
        <extracomment>personality of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail mix, heavy on the raisins</source>
        <extracomment>snack of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bramble has walked up every hill in sight of the Tuckery. He says the best view is still the one from the porch.</source>
        <extracomment>stories of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His wiry coat catches burrs, leaves and once, briefly, a small frog. The frog was returned.</source>
        <extracomment>stories of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walking stick was cut from the hedge he was born under. He takes it home every autumn to visit.</source>
        <extracomment>stories of bramble in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazel</source>
        <extracomment>name of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Librarian</source>
        <extracomment>role of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <extracomment>coat of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet, kind and fiercely organised. Round tortoiseshell glasses on the end of her nose and a canvas book bag that is never quite closed.</source>
        <extracomment>personality of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oat biscuits, eaten over a napkin</source>
        <extracomment>snack of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazel has sorted the Tuckery&apos;s bookshelf three times. Each time, somebody puts the atlas back upside down.</source>
        <extracomment>stories of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her book bag holds whatever book the next guest will need. Nobody knows how she knows.</source>
        <extracomment>stories of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She started the Tuckery&apos;s book club so that Crumb would finally finish a book. Crumb is on chapter two.</source>
        <extracomment>stories of hazel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tibbs</source>
        <extracomment>name of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage magician</source>
        <extracomment>role of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <extracomment>coat of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flamboyant, forgetful and delighted by his own tricks. Wears a tall black top hat that is much too big for him.</source>
        <extracomment>personality of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candied peel, pulled from behind your ear</source>
        <extracomment>snack of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Great Tibbs can pull a sugar cube from any hat but his own. His own hat is already full of sugar cubes.</source>
        <extracomment>stories of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He once made the Tuckery&apos;s front-desk bell vanish. It has not been seen since, so the bell is now a spoon.</source>
        <extracomment>stories of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His real trick is remembering every guest&apos;s name after meeting them once. He says that is not magic, just caring.</source>
        <extracomment>stories of tibbs in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clementine</source>
        <extracomment>name of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloonist</source>
        <extracomment>role of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harley</source>
        <extracomment>variety of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apricot</source>
        <extracomment>coat of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fearless, breezy and fond of big entrances. Wears brass flying goggles pushed up on her forehead and a long silk scarf that streams in the wind.</source>
        <extracomment>personality of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange segments</source>
        <extracomment>snack of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clementine arrives by balloon and lands in the Tuckery&apos;s vegetable patch. Miso has planted round the landing spot.</source>
        <extracomment>stories of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her balloon is stitched from old Tuckery tablecloths. From the ground it looks like a giant picnic.</source>
        <extracomment>stories of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She is afraid of ladders. She has never told anyone, but Clove built her a little ramp anyway.</source>
        <extracomment>stories of clementine in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolo</source>
        <extracomment>name of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea merchant</source>
        <extracomment>role of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polite, round and very particular about water temperature. Wears a spotted bow tie and carries a dented tea tin wherever he goes.</source>
        <extracomment>personality of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lapsang souchong, with a sugar lump to nibble</source>
        <extracomment>snack of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolo can name any tea by its smell alone. He can name most guests the same way, which is less popular.</source>
        <extracomment>stories of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dent in his tea tin came from a run-in with a rolling pin. He and Miso have since made peace.</source>
        <extracomment>stories of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside the tin is the first tea he ever blended, saved for a day worth celebrating. He is still waiting for the right one.</source>
        <extracomment>stories of rolo in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barley</source>
        <extracomment>name of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travelling miller</source>
        <extracomment>role of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blazed</source>
        <extracomment>variety of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buff</source>
        <extracomment>coat of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow to speak and quick to help, with a frayed straw hat and a small sack of flour slung over one shoulder. Leaves faint white pawprints everywhere.</source>
        <extracomment>personality of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm bread crusts</source>
        <extracomment>snack of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barley travels from farm to farm at harvest time, grinding grain with a millstone the size of a button.</source>
        <extracomment>stories of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biscuit follows the floury pawprints down the corridor every morning, muttering, with a dustpan.</source>
        <extracomment>stories of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flour in the sack is from the very first harvest Barley ever milled. They have never used a pinch of it.</source>
        <extracomment>stories of barley in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fig</source>
        <extracomment>name of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal courier</source>
        <extracomment>role of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variegated</source>
        <extracomment>variety of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lilac</source>
        <extracomment>coat of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brisk, punctual and always mid-errand. Wears a navy peaked cap and a bulging leather satchel that she guards like treasure.</source>
        <extracomment>personality of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raisins, eaten on the run</source>
        <extracomment>snack of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fig has delivered letters through snow, rain and one very cross goose. The goose now signs for its parcels.</source>
        <extracomment>stories of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her satchel holds every letter that could not be delivered. She keeps looking for their owners on her days off.</source>
        <extracomment>stories of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of those letters is addressed to Crumb, from long ago. Fig is waiting for the right moment to hand it over.</source>
        <extracomment>stories of fig in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mabel</source>
        <extracomment>name of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beekeeper</source>
        <extracomment>role of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <extracomment>coat of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhurried and sunny, with a wide hat and a veil of fine netting that she lifts to say hello. Smells of honey and wax.</source>
        <extracomment>personality of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spoonful of heather honey</source>
        <extracomment>snack of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mabel keeps her bees in a teapot. They are very small bees, and they like the spout.</source>
        <extracomment>stories of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her glossy coat is from the beeswax, she says. Every other guest wants to know where to buy it.</source>
        <extracomment>stories of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bees follow her from hotel to hotel. At the Tuckery they make a honey that tastes faintly of toast.</source>
        <extracomment>stories of mabel in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzle</source>
        <extracomment>name of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbrella mender</source>
        <extracomment>role of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>coat of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gloomy in sunshine and perfectly cheerful in a downpour. Wears a bright yellow raincoat and carries a patched umbrella with a duck-head handle.</source>
        <extracomment>personality of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crunchy cucumber</source>
        <extracomment>snack of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzle mends umbrellas from here to the coast. He says every umbrella tells you what kind of year its owner has had.</source>
        <extracomment>stories of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>His big Dumbo ears catch raindrops before anyone else feels them. He is the hotel&apos;s best weather warning.</source>
        <extracomment>stories of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duck-head handle belonged to his grandfather, who mended umbrellas too. The duck has outlived three canopies.</source>
        <extracomment>stories of drizzle in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saffron</source>
        <extracomment>name of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern maker</source>
        <extracomment>role of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden point</source>
        <extracomment>coat of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm, bright and a little bit dramatic. Carries a round paper lantern on a bamboo pole and lights it whenever a room feels gloomy.</source>
        <extracomment>personality of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesame brittle</source>
        <extracomment>snack of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saffron folds her lanterns from old maps, so every one glows with roads and rivers.</source>
        <extracomment>stories of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pepper gives her the maps she has finished with. They argue about it fondly for hours.</source>
        <extracomment>stories of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her lantern on the pole is the first one she ever made. It is lopsided, and she says that is why it glows best.</source>
        <extracomment>stories of saffron in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kip</source>
        <extracomment>name of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pillow tester</source>
        <extracomment>role of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platinum</source>
        <extracomment>coat of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sleepiest professional in the land. Wears a long striped nightcap with a bobble and yawns in the middle of his own sentences.</source>
        <extracomment>personality of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamomile biscuits</source>
        <extracomment>snack of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kip tests pillows for hotels across the country. He rates each one from one snore to five.</source>
        <extracomment>stories of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Tuckery pillow got five snores. Oats had the certificate framed and hung it by the laundry.</source>
        <extracomment>stories of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He is secretly an excellent early riser. He just cannot let anyone find out, or he would lose his job.</source>
        <extracomment>stories of kip in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottoline</source>
        <extracomment>name of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera star</source>
        <extracomment>role of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silvermane</source>
        <extracomment>variety of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pearl</source>
        <extracomment>coat of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand, generous and impossible to miss. Sweeps in wearing a feather boa and a string of pearls, and sings her thank-yous.</source>
        <extracomment>personality of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strawberries dipped in cream</source>
        <extracomment>snack of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottoline has sung in every great hall. She chose the Tuckery for her holiday because it has the best echo in the stairwell.</source>
        <extracomment>stories of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Her high note once cracked a teacup in the kitchen. Miso keeps the pieces in a jar labelled &apos;Ottoline, 1 / cups, 0&apos;.</source>
        <extracomment>stories of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>She started out singing for crumbs on a street corner. She still tips every busker she passes, twice.</source>
        <extracomment>stories of ottoline in data/guests.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innkeeper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotelEvents</name>
    <message>
        <source>Rainy Week</source>
        <extracomment>name of rainy_week in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gutters are singing and the porch is full of dripping umbrellas. Drizzle has set up his mending bench by the fire and is happier than anyone has ever seen him. Solve the daily room on three days this week to earn a pair of puddle boots.</source>
        <extracomment>description of rainy_week in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puddle boots frame</source>
        <extracomment>gift of rainy_week in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afternoon Tea</source>
        <extracomment>name of tea_party in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolo has opened his dented tea tin at last, and the lounge smells of smoke and bergamot. Cups are out, crumbs are everywhere, and Biscuit has given up. Solve three daily rooms while the kettle is on to take home the good tea set.</source>
        <extracomment>description of tea_party in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea set frame</source>
        <extracomment>gift of tea_party in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest Supper</source>
        <extracomment>name of harvest_supper in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barley has come in from the fields with a sack of new flour, and Miso is baking enough loaves to build a second hotel. Everyone eats at one long table. Solve three daily rooms before the last crust is gone to win the harvest wreath.</source>
        <extracomment>description of harvest_supper in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest wreath frame</source>
        <extracomment>gift of harvest_supper in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern Night</source>
        <extracomment>name of lantern_night in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saffron has hung paper lanterns in every window, and the Tuckery glows like a pumpkin from the road. Odette says it is the finest night shift of the year. Solve three daily rooms by lantern light to earn a lantern of your own.</source>
        <extracomment>description of lantern_night in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern frame</source>
        <extracomment>gift of lantern_night in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Club</source>
        <extracomment>name of book_club in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazel has pushed the armchairs into a circle and handed out a very long novel. Nobody has finished it, but the biscuits are excellent. Solve three daily rooms during the meeting to join the club properly, bookmark and all.</source>
        <extracomment>description of book_club in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book club frame</source>
        <extracomment>gift of book_club in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <extracomment>name of spring_clean in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window is open, every rug is on the line, and Oats is humming among the sheets on the roof. The whole hotel smells of soap and sunshine. Solve three daily rooms before the linen is dry to win a frame of fresh linen.</source>
        <extracomment>description of spring_clean in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh linen frame</source>
        <extracomment>gift of spring_clean in data/events.json</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageColumn</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>Always available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meet in Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rooms · %2-day streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Complete %n rooms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1-day best streak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Themes</name>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI</name>
    <message>
        <source>Tap = X · Double-tap or right-click = check in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap = X · Hold or right-click = check in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::ConfirmLayer</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::DifficultyPicker</name>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer. Rule strip always shown. Take your time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer visible. Rule strip always shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer visible. Rule strip only in the first rooms.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Game</name>
    <message>
        <source>1 per room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row &amp; col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No touching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rooms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold rings are already in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That room&apos;s taken — undo or try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s) · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replay · %n day(s) · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Daily room complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to lobby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free room complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No progress saved · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone checked in!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crumb found a guest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is already checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n guests</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>One guest per room, row and column.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::GuestBook</name>
    <message>
        <source>Tap a guest to read their card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Guest Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · always in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, always in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 guests checked in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in a guest from Room %1 to meet them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coat · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite snack: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resident · always in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked in · Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n visit(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>??? — check in from Room %1 to hear their story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>??? · Unlocks after %n visits</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuckery::GuestCard</name>
    <message>
        <source>Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked guest: check in from Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Home</name>
    <message>
        <source>Gift claimed ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuckery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cozy rat hotel puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the old save was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak ›</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ads. No lives. Just rats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n guests</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Daily done · %1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily · %1d streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1/%n daily rooms</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay Room 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest of the day · tap to cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always in · tap to cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Featured guest: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily rooms during this visit: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::LegendChip</name>
    <message>
        <source>%1, %2 room, taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Main</name>
    <message>
        <source>Leave Tuckery?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for playing. Come back tomorrow for a new daily room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress can&apos;t be saved right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Picker</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Profile</name>
    <message>
        <source>First room checked in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten rooms complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All thirty rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meet every guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-day streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven-day streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten daily rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened the week gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a look, then confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View daily streak ›</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View daily streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the new look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the new look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the old name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked avatar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, locked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview only — press Confirm to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile updated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Rulebook</name>
    <message>
        <source>One guest per room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each coloured room holds exactly one rat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One guest per floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row holds exactly one rat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One guest per corridor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column holds exactly one rat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shared walls or corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rats cannot touch, not even diagonally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crumb the innkeeper runs a cosy little hotel for travelling rats, and tonight you are helping at the front desk. Every guest wants a room of their own, well away from the neighbours, and it is up to you to find everyone a bed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody minds a change of plan, so undo any move as often as you like. When you are stuck, ask Crumb for a hint and a guest is shown to the right room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One guest is already checked in, wearing a gold ring. Can you find rooms for the other four?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin with the smallest room, or the one with the fewest open cells: its guest has the fewest places to go. When every open cell of a room lies on one floor, that room&apos;s guest takes that floor, so cross off the rest of the floor. Every puzzle has exactly one answer, and you can always reach it by reasoning, without a single guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why may the rats not touch?
Rats are friendly by day, but at night every guest wants to sleep without a neighbour&apos;s whiskers tickling through the wall. Even a shared corner is too close for a light sleeper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do the gold rings mean?
Those guests arrived early and are already settled in. They belong to the puzzle and cannot be moved, so plan around them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone checked in. Nicely done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap or left-click an empty cell to mark it with an X: no guest sleeps there. Tap an X or a guest to clear it again. Double-tap or right-click to check a guest in. Guests with a gold ring are already checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap or left-click an empty cell to mark it with an X: no guest sleeps there. Tap an X or a guest to clear it again. Hold or right-click to check a guest in. Guests with a gold ring are already checked in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Rat Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try a tiny room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiny practice room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housekeeping tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crumb tapped the right room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone is already checked in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::SettingsSheet</name>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lobby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This clears the current board and timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the clock visible while you solve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the bob and placement pop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light vibration on Android.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-tap to place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap = mark · double-tap = check in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints say why a guest must go there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the hotel lounge loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI and completion chimes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taps and chimes loudness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lounge loop loudness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long to press before checking in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear completed rooms and unlocked guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>›</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This clears completed rooms and unlocked guests. Settings stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearer text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker text and larger small print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::StatusLine</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::Streak</name>
    <message>
        <source>3-day · Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-day · Night Owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week complete — your 7-day gift is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more day(s) until the Night Owl frame</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more day(s) until the Regular frame</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tuckery daily: %1-day streak, best %2, %3 daily rooms solved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-day gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim 7-day gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share result: copy it to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best streak: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n daily rooms solved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Next room in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift claimed · Gold wallpaper unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: solved in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::WallpaperPicker</name>
    <message>
        <source>Wallpapers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the 7-day gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, locked: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tuckery::WinPanel</name>
    <message>
        <source>Sweet dreams, little guests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New guest: %1 the %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
