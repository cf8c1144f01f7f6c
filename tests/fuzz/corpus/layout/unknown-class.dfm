object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  object Button1: TFancyButton
  end
end
